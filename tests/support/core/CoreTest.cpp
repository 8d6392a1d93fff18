#include "support/core/CoreTest.h"

#include "core/config/Settings.h"

CoreTest::CoreTest()
{
    Globals::reset();
    Config::resetSwitches();
    Config::URL_API_TANDOR = "https://api.test/tandor/";
    Config::URL_WEBSOCKET_QUILLO = "wss://api.test/quillo";
    Config::URL_AWS_S3 = "https://[bucket].storage.test/";
    Config::URL_VIDEO_CHANNEL = "wss://video.test/";
    Config::URL_WEBSITE = "https://zib.test";
    Config::ACCESS_KEY_AWS_S3_UGC = "storage-key";
    Config::ACCESS_SECRET_AWS_S3_UGC = "storage-secret";
    Config::API_VIDEO_CHANNEL = "video-app";
    Config::API_ANALYTICS = "analytics-key";
    Config::FEEDBACK_USERID = "feedback";
    Config::USERIDS_TEAM_ZIB = QStringList{"team1", "team2", "team3"};
    Config::PATH_ADDRESS_BOOK.clear();
    engine.startComponents();
}

void CoreTest::signIn(const QString &channelId)
{
    Globals::user = me();
    Globals::channelId = channelId;
    Settings::saveUserSession();
    Settings::setIsAuthenticated(true);
    NetworkAPIManager::connect(channelId, false);
    socket.accept();
    socket.clearSent();
    backend.clearRequests();
}

User CoreTest::me()
{
    return User(Json{{"userId", "me"}, {"session", "my-session"}, {"username", "me"}, {"name", "Me Myself"}});
}
