#pragma once

#include "core/CoreServices.h"
#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/UIWarningController.h"
#include "platform/secrets/FileSecretStore.h"
#include "support/SceneTest.h"
#include "support/core/FakeBackend.h"
#include "support/core/FakeProviders.h"
#include "support/core/FakeSocket.h"

/// Changes one thing of what the app was started with, as a deployment or a build that differs would.
template<typename Change>
void redeploy(Change change)
{
    Config::Deployment deployment = Config::deployment();
    change(deployment);
    Config::deploy(std::move(deployment));
}

/// A scene test with the whole core, as on a fresh install, in front of a scripted backend and scripted providers.
class CoreTest : public SceneTest
{
protected:
    CoreTest();

    /// Makes `me()` the signed-in user, saves that session, and opens the socket in this channel.
    /// Nothing is on record in `backend` or `socket` afterwards.
    void signIn(const QString &channelId = {});

    /// The user "me", called "Me Myself", with the session "my-session".
    static User me();

    FakeBackend backend;
    FakeSocket socket;
    FileSecretStore secrets{profile.path()};
    FakeFacebookLogin facebook;
    FakeAppleSignIn apple;
    FakeRemoteNotifications notifications;
    FakeAnalytics analytics;
    FakeDeepLinkService deepLinks;
    CoreServices core;
    UIWarningController watchdog;
};
