#pragma once

#include "support/games/GameTest.h"
#include "support/media/FakeRecorders.h"

/// The app's own main scene, with all that is in it, in front of the fakes.
class AppTest : public GameTest
{
protected:
    AppTest();

    /// Starts with a saved session.
    void startSignedIn();
    /// Starts with a saved session, and goes on until the friends sheet is up and the splash has gone.
    void launch();
    /// Taps, and lets sheets slide and replies arrive.
    void tapAndSettle(const QString &name);

    /// What the backend knows of a user, whose id, username and name all follow from `userId`.
    static Json user(const QString &userId, const Json &keys = Json::object());
    static Json aFriend(const QString &userId, const QString &onlineIn = {});
    void setFriends(const QList<Json> &users);
    /// The backend's notice that the user is in this channel; offline, with none.
    void announce(const QString &userId, const QString &channelId);

    FakeRecorders recorders;
};
