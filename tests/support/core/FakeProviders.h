#pragma once

#include "platform/providers/AnalyticsService.h"
#include "platform/providers/AppleSignIn.h"
#include "platform/providers/DeepLinkService.h"
#include "platform/providers/FacebookLogin.h"
#include "platform/providers/RemoteNotifications.h"

#include <QMap>

// Each answers at once, as its public fields say.

struct FakeFacebookLogin : FacebookLogin
{
    // Read by init() alone, so a later change has no effect until the next init().
    bool isAvailable = true;
    /// Who the login dialog ends with; nobody stands for a cancel.
    std::optional<AccessToken> dialogResult = AccessToken{"fb1", "facebook-token"};
    Json profile = {{"name", "Fay Book"}, {"email", "fay@example.org"}, {"id", "fb1"}};

    // Who is logged in now; set it beforehand to start with a login that already exists.
    std::optional<AccessToken> loggedIn;
    bool initialized = false;
    int activations = 0;
    Callback<bool> onAppShown;
    QStringList permissions;
    QStringList queries;
    QStringList shared; ///< Address, title, address, title...

    void init(Callback<> onComplete, Callback<bool> onShown) override
    {
        // Completion is reported even when the service is unavailable; isInitialized() tells the
        // two cases apart.
        initialized = isAvailable;
        onAppShown = onShown;
        onComplete();
    }
    bool isInitialized() const override { return initialized; }
    void activateApp() override { ++activations; }
    std::optional<AccessToken> accessToken() const override { return loggedIn; }
    void logIn(const QStringList &readPermissions, Callback<LoginResult> onResult) override
    {
        permissions = readPermissions;
        // A cancelled dialog also clears an earlier login, since its empty result is copied over
        // it.
        loggedIn = dialogResult;
        onResult({.isCancelled = !loggedIn});
    }
    void query(const QString &path, Callback<Json> onResult) override
    {
        queries << path;
        // The same profile answers each query, whatever its path or fields; the path is only
        // recorded.
        onResult(profile);
    }
    void shareLink(const QString &url, const QString &title) override { shared << url << title; }
};

struct FakeAppleSignIn : AppleSignIn
{
    bool isAvailable = true;
    /// What each login ends with; nothing stands for an error or a cancel.
    std::optional<Credential> quickResult;
    // Set by default, unlike the quick result, so an untouched fake fails the quick login and
    // succeeds in the dialog.
    std::optional<Credential> dialogResult = Credential{"apple1", "apple-token", FullName{"Abby", "Pell"}};
    CredentialState state = CredentialState::Authorized;

    // Counts the logins with full name, failed ones included; quick logins are not counted.
    int dialogs = 0;
    // Kept for the test to call, as a user who withdraws the permission would.
    Callback<QString> onRevoked;

    bool isSupported() const override { return isAvailable; }
    void quickLogin(OnLogin onLogin, OnError onError) override { quickResult ? onLogin(quickResult) : onError({}); }
    void loginWithFullName(OnLogin onLogin, OnError onError) override
    {
        ++dialogs;
        dialogResult ? onLogin(dialogResult) : onError({});
    }
    // The state is the same for whichever user is asked about, and the error callback is not used.
    void getCredentialState(const QString &, Callback<CredentialState> onState, OnError) override { onState(state); }
    void setRevokedCallback(Callback<QString> callback) override { onRevoked = callback; }
};

struct FakeRemoteNotifications : RemoteNotifications
{
    QString deviceToken = "device-token"; ///< Empty stands for a refusal.

    bool isRegistered = false;

    void registerDevice() override
    {
        // Set before the event is raised, so that a listener already sees the new state. A refusal
        // passes the empty token along with the error "refused".
        isRegistered = !deviceToken.isEmpty();
        registrationFinished.raise(deviceToken, isRegistered ? "" : "refused");
    }
    // The token stays, so registering again hands out the same one.
    void unregisterDevice() override { isRegistered = false; }
};

// Serves two interfaces at once and keeps them apart: logEvent() fills the events, customEvent()
// the engine's events.
struct FakeAnalytics : AnalyticsService, EngineAnalytics
{
    bool isStarted = false;
    QString userId;
    QMap<QString, QString> userProperties;
    QStringList events; ///< Their names, oldest first.
    QMap<QString, Json> lastProperties; ///< By event name.
    QStringList engineEvents;

    void start(const QString &) override { isStarted = true; }
    void setUserId(const QString &id) override { userId = id; }
    void setUserProperty(const QString &name, const QString &value) override { userProperties[name] = value; }
    void logEvent(const QString &name, const Json &properties) override
    {
        // An event logged twice is listed twice, but only its newest properties are kept.
        events << name;
        lastProperties[name] = properties;
    }
    QString deviceId() const override { return "device1"; }
    void customEvent(const QString &name, const Json &) override { engineEvents << name; }
};

struct FakeDeepLinkService : DeepLinkService
{
    Callback<Json, QString> onSession; ///< For the test to call.
    QMap<QString, QString> metadata;

    void initSession(Callback<Json, QString> callback) override { onSession = callback; }
    // A key that is set again replaces its earlier value.
    void setRequestMetadata(const QString &key, const QString &value) override { metadata[key] = value; }
};
