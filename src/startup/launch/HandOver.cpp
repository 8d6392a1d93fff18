/*
 * Starts everything a signed-in player needs: the ids for analytics and deep links, the room and
 * its channel, a fresh profile, the invites and push messages. begin waits for none of these, so
 * the replies may arrive in any order and while the room is still loading. A failed profile or
 * invite request is only logged and holds nothing up.
 */
#include "startup/launch/HandOver.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Settings.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/PushNotification.h"
#include "platform/providers/AnalyticsService.h"
#include "platform/providers/DeepLinkService.h"
#include "startup/QuilloAuth.h"
#include "startup/StartupHosts.h"

HandOver::HandOver(QuilloAuth *auth)
    : Component(auth)
    , _auth(auth)
{
}

void HandOver::begin()
{
    setDeepLinkCustomIdentity();
    loadVideoCameraAndRooms();
    refreshProfile();
    checkInvites();
    if (Settings::getIsPushInit())
        PushNotification::instance()->RegisterDevice();
}

void HandOver::setDeepLinkCustomIdentity()
{
    AnalyticsService::instance()->setUserId(AuthenticationManager::user().userId);
    auto *links = DeepLinkService::instance();
    // Deep link requests carry the same device and user ids as analytics, so the two can be
    // matched.
    links->setRequestMetadata(DeepLinkService::analyticsDeviceIdKey, AnalyticsService::instance()->deviceId());
    links->setRequestMetadata(DeepLinkService::analyticsUserIdKey, AuthenticationManager::user().userId);
}

Task HandOver::loadVideoCameraAndRooms()
{
    StartupRoom::instance()->loadSplash();
    // Each wait gives the screen a frame to draw what was just set, before the next step of
    // loading begins.
    co_await nextFrame();
    _auth->updateSplashScreenStatsText("Wait. Wait.");
    co_await nextFrame();
    StartupRoom::instance()->loadEngine();
    co_await nextFrame();
    co_await seconds(1);

    // Whoever has signed out meanwhile must not be put into a channel.
    if (!_auth->isAuthenticated)
        co_return;
    _auth->updateSplashScreenStatsText("Starting up");
    StartupRoom::instance()->joinSelfieCam();
    StartupLobby::instance()->initRooms();
}

void HandOver::refreshProfile()
{
    const auto onUser = [](User user) {
        qInfo().noquote() << "QuilloAuth Authenticated user:" << user.toLogText();
        // A record that is not taken leaves the lobby as it is.
        if (!AuthenticationManager::takeRecord(std::move(user)))
            return;
        StartupLobby::instance()->fillInProfile();
    };
    NetworkAPIManager::getUser({{"userId", AuthenticationManager::user().userId}}, {this, onUser},
                               {this, [] { qInfo() << "QuilloAuth Authenticated user error"; }});
}

void HandOver::checkInvites()
{
    // Only the length of the list is used; after a failure the lobby keeps the number it had.
    NetworkAPIManager::getInvites(
        {this, [](const QList<User> &users) { StartupLobby::instance()->setNumberOfInvites(int(users.size())); }},
        {this, [] { qInfo() << "error showing invites"; }});
}
