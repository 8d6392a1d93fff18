#pragma once

#include "startup/QuilloAuth.h"
#include "startup/StartupHosts.h"
#include "support/core/CoreTest.h"
#include "support/phone/FakePhone.h"

/// The room, the hub and the lobby, as a list of what they were asked.
struct FakeHosts : StartupRoom, StartupHub, StartupLobby
{
    QStringList calls;
    bool isLobbyShown = false;
    int invites = -1;
    QList<Contact> invited;

    void loadSplash() override { calls << "loadSplash"; }
    void loadEngine() override { calls << "loadEngine"; }
    void joinSelfieCam() override { calls << "joinSelfieCam"; }
    void leaveChannel(bool isSignOut) override { calls << (isSignOut ? "leaveToSignOut" : "leaveChannel"); }
    void resetToolbarToDefault() override { calls << "resetToolbarToDefault"; }
    void turnSplashScreenInactive() override { calls << "turnSplashScreenInactive"; }
    void showLobbyCanvas(bool isShown) override { isLobbyShown = isShown; }
    void initRooms() override { calls << "initRooms"; }
    void loadFriendsThenShow() override { calls << "loadFriendsThenShow"; }
    void fillInProfile() override { calls << "fillInProfile"; }
    void setNumberOfInvites(int count) override { invites = count; }
    void shareViaSMS(const Contact &contact) override { invited << contact; }
    void enableContactsButton(bool) override { calls << "enableContactsButton"; }
};

/// The real start-up screens.
class StartupTest : public CoreTest
{
protected:
    using UIState = QuilloAuth::UIState;

    static QuilloAuth &auth() { return *QuilloAuth::instance(); }

    /// Starts the app as it would start with what is stored now.
    void launch();
    /// Runs until the splash and the circle have gone.
    void passSplash();
    /// A start with no session, past the onboarding, on the page of this state.
    void open(UIState uiState = UIState::Intro);

    /// Long enough for a slide, or for a live check and its answer.
    void settle() { advance(0.5); }
    void tapAndSettle(const QString &name);
    void typeAndSettle(const QString &name, const QString &text);
    bool canTap(const QString &name) { return bool(driver.canTap(name)); }

    FakePhone phone;
    FakeHosts hosts;
};
