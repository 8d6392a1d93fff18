/*
 * Puts the Main scene in front of a fake backend and socket. User records come from user(),
 * directly or through aFriend(), and reach the app as replies, while announce() sends changes of
 * channel over the socket. The signed-in state is set before the scene loads, so that the scene
 * finds it on starting.
 */
#include "support/app/AppTest.h"

#include "core/config/Settings.h"

AppTest::AppTest()
{
    backend.replyWith("user/get", [](const Json &body) {
        const QString userId = Parser::getString(body, "userId");
        return userId == me().userId ? me().getDictionary() : user(userId);
    });
}

void AppTest::startSignedIn()
{
    holdUser(me());
    Settings::setIsAuthenticated(true);
    scenes.load("Main");
}

void AppTest::launch()
{
    startSignedIn();
    await("loadingSplash", 10);
    awaitGone("loadingSplash", 15);
    advance(1);
}

void AppTest::tapAndSettle(const QString &name)
{
    tap(name);
    advance(0.7);
}

Json AppTest::user(const QString &userId, const Json &keys)
{
    Json record{
        {"userId", userId}, {"username", userId + "_plays"}, {"name", userId.left(1).toUpper() + userId.mid(1)}};
    // The given keys come last and so override the derived ones. Without any, "bob" yields the
    // username "bob_plays" and the name "Bob".
    record.update(keys);
    return record;
}

Json AppTest::aFriend(const QString &userId, const QString &onlineIn)
{
    return user(userId, {{"isFriend", true}, {"isOnline", !onlineIn.isEmpty()}, {"channelId", onlineIn}});
}

void AppTest::setFriends(const QList<Json> &users)
{
    backend.reply("friends/get", {{"users", users}});
}

void AppTest::announce(const QString &userId, const QString &channelId)
{
    socket.receive("status", {{"userId", userId}, {"channelId", channelId}, {"isOnline", !channelId.isEmpty()}});
}
