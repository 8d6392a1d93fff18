/*
 * Decides which page follows the splash. checkVersion either marks an update as required or moves
 * on to Start; restoreSession leads to Authenticated or Auth. The two treat failure differently: a
 * version check that fails lets the player go on, while a restore that fails for any reason but a
 * refusal is tried again after a growing wait.
 */
#include "startup/launch/Launch.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Device.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/UIWarningController.h"
#include "platform/engine/Application.h"
#include "startup/flows/AuthFlow.h"
#include "startup/splash/SplashScreenController.h"

#include <QVersionNumber>

using enum QuilloAuth::UIState;

namespace {

// Gives a version only when the whole text is one: "1.2b" stops being read at its third character
// and gives nothing. Trailing zeros are dropped, so "1.2.0" equals "1.2".
std::optional<QVersionNumber> dottedNumbers(const QString &text)
{
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &end);
    return !version.isNull() && end == text.size() ? std::optional(version.normalized()) : std::nullopt;
}

} // namespace

Launch::Launch(QuilloAuth *auth)
    : Component(auth)
    , _auth(auth)
{
}

bool Launch::isNewerVersion(const QString &version, const QString &than)
{
    const auto left = dottedNumbers(version);
    const auto right = dottedNumbers(than);
    // "1.10" is newer than "1.9" because 10 is more than 9, though as text it would sort before
    // it. One side that is no dotted number is enough to make both compare as text.
    return left && right ? *left > *right : version.localeAwareCompare(than) > 0;
}

void Launch::checkVersion()
{
    qInfo().noquote() << "[QuilloAuth] platform:" << Device::GetDevicePlatform()
                      << "version:" << Application::instance()->version;
    const auto onError = [this] {
        qInfo() << "[QuilloAuth] checkversion onError";
        _auth->setUIState(Start);
        _auth->checkedVersion = true;
    };
    NetworkAPIManager::getConfig(Device::GetDevicePlatform(), {this, &Launch::_onVersion}, {this, onError});
}

// Also runs as its own repeat, so the session is looked for anew each time; if it has gone
// meanwhile, the player comes to Auth.
void Launch::restoreSession()
{
    if (AuthenticationManager::isUserSession())
        AuthenticationManager::loadUser({this, &Launch::_onRestored}, {this, &Launch::_onRestoreFailed});
    else
        _auth->setUIState(Auth);
}

void Launch::_onVersion(const QString &appVersion)
{
    const QString &ownVersion = Application::instance()->version;
    qInfo().noquote() << "[QuilloAuth] appVersion:" << appVersion << ownVersion;
    _auth->checkedVersion = true;
    setIsUpdateRequired(isNewerVersion(appVersion, ownVersion));
    qInfo() << (_isUpdateRequired ? "NEED TO UPDATE" : "[QuilloAuth] checkversion start");
    // With an update required the state is left alone, so the player does not get to Start from
    // here.
    if (!_isUpdateRequired)
        _auth->setUIState(Start);
}

void Launch::_onRestored()
{
    // Takes away the warning and the status line that earlier failed tries may have put up.
    _setWaitingForBackend(false);
    const User &user = AuthenticationManager::user();
    const bool isComplete = AuthFlow::hasProfile(user);
    qInfo() << "QuilloAuth loadUser" << (isComplete ? "authenticated" : "auth");
    // A session that loads but has no full profile still goes to Auth.
    _auth->setUIState(isComplete ? Authenticated : Auth);

    AnalyticsManager::setUserProperty("friends", QString::number(user.friends));
    AnalyticsManager::setUserProperty("age", QString::number(user.age));
    AnalyticsManager::setUserProperty("ageTimeStamp", user.ageTimeStamp);
    _auth->loadedUser = true;
}

void Launch::_onRestoreFailed(const QString &error)
{
    // Only a refusal sends the player to sign in again. Any other error says nothing about the
    // session, so it is kept and tried again.
    const bool isRefused = AuthFlow::isSessionRefused(error);
    qInfo() << (isRefused ? "[QuilloAuth] the saved session was refused" : "warning no interent");
    _setWaitingForBackend(!isRefused);
    if (isRefused)
        _auth->setUIState(Auth);
    else
        invoke(&Launch::restoreSession, _retries.next());
}

void Launch::_setWaitingForBackend(bool isWaiting)
{
    // The watchdog words the warning after the replies: no reply at all, or a backend that answers badly.
    UIWarningController::instance()->enableInternetWarning(isWaiting);
    SplashScreenController::instance()->setLoadingScreenStatus(isWaiting ? tr("Trying again…") : QString());
}
