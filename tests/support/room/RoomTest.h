#pragma once

#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"
#include "room/toolbar/AudioController.h"
#include "support/FakeVideoChannel.h"
#include "support/core/CoreTest.h"
#include "support/face/FakeCamera.h"
#include "support/face/FakeFace.h"
#include "support/media/FakeVideoPlayer.h"
#include "support/phone/FakePhone.h"
#include "support/room/FakeRoomHosts.h"

/// A scene test with the real room and face picture, in front of a fake video channel, camera and tracker.
class RoomTest : public CoreTest
{
protected:
    /// The uid that the channel gives the player.
    static inline const QString selfuid = "1000";
    /// The first new channel that the backend hands out. The next ones are "home2", "home3" and so on.
    static inline const QString home = "home";

    RoomTest();

    /// Loads the main scene: the room (its id is `roomView`), the layer for games, and on top of them these items.
    /// They may begin with import lines; QtQuick and Zib.Room are imported already.
    QQuickItem *loadRoom(const QString &qml = {});
    /// Signs in and hands over as start-up does. The join follows a second later.
    void handOver();
    /// Both of those, and on until the player stands alone in `home` with the splash gone.
    /// Nothing is on record in `socket` afterwards.
    QQuickItem *enterRoom(const QString &qml = {});

    /// The player joins with a picture, and at once says who they are: `userIdOf(uid)`, by default "Player UID".
    void addPlayer(const QString &uid, const QString &name = {});
    /// The player of `uid` joins anew as `newUid`, under the same account, as after a crash; `introduce(newUid)`
    /// says who they are.
    void comeBack(const QString &uid, const QString &newUid);
    /// The video service reports the player offline.
    void dropPlayer(const QString &uid);
    void introduce(const QString &uid, const QString &name = {});
    /// Delivers a message from that player: `data`, with their "uid" and "userId" and the current "channelId".
    void receiveFrom(const QString &uid, const QString &action, Json data);

    /// "user-UID"; "me" for the player.
    static QString userIdOf(const QString &uid);
    /// The background of that player's picture.
    static QColor colourOf(const QString &uid);

    static QuilloRoom *room() { return QuilloRoom::instance(); }

    FakePhone phone; ///< With every permission granted.
    FakeCamera camera;
    FakeFace face;
    FakeVideoChannel channel;
    FakeVideoPlayback videos;
    FakeRoomHub fakeHub;
    FakeRoomLobby fakeLobby;

private:
    int _newChannels = 0;
    QHash<QString, QString> _userIdsOfReturned;
};
