/*
 * Gives Linux an implementation of each provider interface, so that callers need no special case
 * for a missing service. Requests that expect an answer get one from within the call, mostly a
 * failure that carries the same text, while the others do nothing or write to the log.
 * LinuxProviders owns all of them through one private struct and keeps them for as long as it
 * lives.
 */
#include "platform/providers/LinuxProviders.h"

#include "platform/providers/AnalyticsService.h"
#include "platform/providers/AppleSignIn.h"
#include "platform/providers/DeepLinkService.h"
#include "platform/providers/FacebookLogin.h"
#include "platform/providers/RemoteNotifications.h"

#include <QDebug>
#include <QUuid>

namespace {

constexpr auto unavailable = "not available on this platform";

struct NoFacebookLogin : FacebookLogin
{
    // Completion is reported although nothing was set up, so that a start-up waiting for it goes
    // on; isInitialized() tells the difference.
    void init(Callback<> onComplete, Callback<bool>) override { onComplete(); }
    bool isInitialized() const override { return false; }
    void activateApp() override {}
    std::optional<AccessToken> accessToken() const override { return std::nullopt; }
    // Not cancelled, but with an error text, so a caller can tell this from a player who gave up.
    void logIn(const QStringList &, Callback<LoginResult> onResult) override { onResult({false, unavailable}); }
    // Null is the interface's sign for a failed query.
    void query(const QString &, Callback<Json> onResult) override { onResult(Json()); }
    void shareLink(const QString &, const QString &) override
    {
        qInfo() << "[FacebookLogin] sharing is" << unavailable;
    }
};

struct NoAppleSignIn : AppleSignIn
{
    bool isSupported() const override { return false; }
    // The login callback is never called. The error has code 0, and its domain carries the text.
    void quickLogin(OnLogin, OnError onError) override { onError({0, unavailable}); }
    void loginWithFullName(OnLogin, OnError onError) override { onError({0, unavailable}); }
    void getCredentialState(const QString &, Callback<CredentialState>, OnError onError) override
    {
        onError({0, unavailable});
    }
    void setRevokedCallback(Callback<QString>) override {}
};

struct NoRemoteNotifications : RemoteNotifications
{
    // The token is empty and the error text is not, which listeners read as a failed registration.
    void registerDevice() override { registrationFinished.raise(QString(), QString(unavailable)); }
    void unregisterDevice() override {}
};

class LogAnalytics : public AnalyticsService
{
public:
    void start(const QString &) override { qInfo() << "[Analytics] writing to this log only"; }
    void setUserId(const QString &userId) override { qInfo().noquote() << "[Analytics] user" << userId; }
    void setUserProperty(const QString &name, const QString &value) override
    {
        qInfo().noquote() << "[Analytics] property" << name << value;
    }
    void logEvent(const QString &name, const Json &properties) override
    {
        qInfo().noquote() << "[Analytics] event" << name << toText(properties);
    }
    // Stays the same for the life of this object, so everything that asks during a run gets one
    // identity.
    QString deviceId() const override { return _deviceId; }

private:
    QString _deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces); ///< New with every run: it tracks nobody.
};

/// The log has each event already.
struct NoEngineAnalytics : EngineAnalytics
{
    void customEvent(const QString &, const Json &) override {}
};

struct NoDeepLinkService : DeepLinkService
{
    // No control parameters, and the reason as the error text.
    void initSession(Callback<Json, QString> onSession) override { onSession(Json(), unavailable); }
    void setRequestMetadata(const QString &, const QString &) override {}
};

} // namespace

// Defined here so that the header needs none of the provider interfaces.
struct LinuxProviders::Providers
{
    NoFacebookLogin facebook;
    NoAppleSignIn apple;
    NoRemoteNotifications notifications;
    LogAnalytics analytics;
    NoEngineAnalytics engineAnalytics;
    NoDeepLinkService deepLinks;
};

LinuxProviders::LinuxProviders()
    : _providers(std::make_unique<Providers>())
{
}

// Has to stand where Providers is complete, because the unique_ptr deletes it here.
LinuxProviders::~LinuxProviders() = default;
