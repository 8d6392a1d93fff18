/*
 * Deploys made-up settings before the components start, and offers a shortcut to a signed-in user
 * with an open socket.
 */
#include "support/core/CoreTest.h"

#include "core/config/Settings.h"

CoreTest::CoreTest()
{
    Config::deploy({
        .URL_API_TANDOR = "https://api.test/tandor/",
        .URL_WEBSOCKET_QUILLO = "wss://api.test/quillo",
        .URL_AWS_S3 = "https://[bucket].storage.test/",
        .URL_VIDEO_CHANNEL = "wss://video.test/",
        .URL_WEBSITE = "https://zib.test",
        .ACCESS_KEY_AWS_S3_UGC = "storage-key",
        .ACCESS_SECRET_AWS_S3_UGC = "storage-secret",
        .API_ANALYTICS = "analytics-key",
        .FEEDBACK_USERID = "feedback",
        .USERIDS_TEAM_ZIB = {"team1", "team2", "team3"},
    });
    engine.startComponents();
}

void CoreTest::signIn(const QString &channelId)
{
    // The session is in place before the socket connects.
    holdUser(me());
    channelHost.channel = channelId;
    Settings::setIsAuthenticated(true);
    NetworkAPIManager::connect(channelId, false);
    // Opens the socket now; the accept that the connect queued for the next frame then finds it
    // open and does nothing.
    socket.accept();
    // Comes last, so that whatever signing in and opening sent is dropped too.
    socket.clearSent();
    backend.clearRequests();
}

void CoreTest::holdUser(const User &user)
{
    Settings::saveUserSession(user);
    AuthenticationManager::loadUserSession();
    AuthenticationManager::takeRecord(user);
}

User CoreTest::me()
{
    return User(Json{{"userId", "me"}, {"session", "my-session"}, {"username", "me"}, {"name", "Me Myself"}});
}
