/*
 * Runs the Apple login and hands its credential to AuthenticationManager. A sign-in enters at
 * signingIn, tries the quick login and falls back to the full dialog; a known user id enters at
 * checkCredentialStatusForUserId, which picks one of the two by its state. Both logins end in
 * onLoginSuccess through the callback that _onLogin makes. AuthenticationManager must exist before
 * any of these steps is called.
 */
#include "core/auth/AppleSignInManager.h"

#include "core/auth/AuthHost.h"
#include "core/auth/AuthenticationManager.h"
#include "platform/engine/KeyValueStore.h"

#include <QDebug>

namespace {

/// The service, or null, after ending the sign-in with an error, where the platform has none.
AppleSignIn *serviceFor(const char *step)
{
    if (AppleSignIn::instance()->isSupported())
        return AppleSignIn::instance();
    qInfo("[AppleSignInManager] %s: not supported", step);
    // This hides the overlay and answers the error callback that connectApple stored, so a caller
    // that gets null has only to return.
    AuthenticationManager::instance()->onConnectAppleError();
    return nullptr;
}

} // namespace

AppleSignInManager::AppleSignInManager()
{
    qInfo() << "[AppleSignInManager] init";
    if (AppleSignIn::instance()->isSupported())
        qInfo() << "[AppleSignInManager] init supported";
}

void AppleSignInManager::signingIn()
{
    auto *service = serviceFor(__func__);
    if (!service)
        return;
    const auto onRevoked = [](const QString &text) {
        qInfo().noquote() << "[AppleSignInManager] signingIn: received revoked callback" << text;
        KeyValueStore::instance()->deleteKey(APPLE_USER_ID);
        AuthenticationManager::setIsAuthenticated(false);
    };
    // Set before the login starts. A revocation drops the stored Apple id and the authenticated
    // flag, and leaves the saved session to others.
    service->setRevokedCallback({this, onRevoked});
    quickSignIn();
}

void AppleSignInManager::quickSignIn()
{
    qInfo() << "[AppleSignInManager] quickSignIn";
    const auto onError = [this] {
        qInfo() << "[AppleSignManager] quickSignIn error";
        // A failed quick login does not fail the sign-in: the full dialog follows, and
        // AuthenticationManager is not told of an error.
        signIn();
        showConnectOverlay(false);
    };
    if (auto *service = serviceFor(__func__))
        service->quickLogin(_onLogin(__func__), {this, onError});
}

void AppleSignInManager::signIn()
{
    qInfo() << "[AppleSignInManager] signIn";
    const auto onError = [](const AppleSignIn::Error &error) {
        qInfo("[AppleSignManager] signIn error: %d, %s", error.code, qUtf8Printable(error.domain));
    };
    if (auto *service = serviceFor(__func__))
        service->loginWithFullName(_onLogin(__func__), {this, onError});
}

void AppleSignInManager::onLoginSuccess(const std::optional<AppleSignIn::Credential> &appleIdCredential)
{
    // onConnectAppleSuccess would hide the overlay, but it is not reached without a credential, so
    // that is done here.
    if (!appleIdCredential)
        return showConnectOverlay(false);
    const auto &[userId, identityToken, fullName] = *appleIdCredential;
    qInfo().noquote() << "[AppleSignManager] signingIn appleUserId:" << userId;
    qInfo() << "[AppleSignManager] fullName01";
    // A login that brings no name leaves the one kept from an earlier login, until forgetAccount
    // clears it. Given name Ana and family name Diaz are kept as "Ana Diaz".
    if (fullName) {
        _fullName = fullName->givenName + ' ' + fullName->familyName;
        qInfo().noquote() << "[AppleSignManager] fullName02" << fullName->givenName;
    }
    AuthenticationManager::instance()->onConnectAppleSuccess(userId, QString::fromUtf8(identityToken));
}

void AppleSignInManager::checkCredentialStatusForUserId(const QString &appleUserId)
{
    const auto onState = [this](AppleSignIn::CredentialState state) {
        using enum AppleSignIn::CredentialState;
        if (state == Authorized) {
            quickSignIn(); // An id alone proves nothing to the backend; this brings a fresh token.
        } else if (state == Revoked || state == NotFound) {
            // The stored id is of no more use, so it is forgotten before the dialog asks for an
            // account anew.
            KeyValueStore::instance()->deleteKey(APPLE_USER_ID);
            signIn();
        }
    };
    const auto onError = [this](const AppleSignIn::Error &error) {
        qWarning().noquote() << "[AppleSignInManager] checkCredentialStatusForUserId error:" << error.code
                             << error.domain;
        // An error says nothing about the id, so unlike a revoked one it stays stored while the
        // dialog opens.
        signIn();
    };
    if (auto *service = serviceFor(__func__))
        service->getCredentialState(appleUserId, {this, onState}, {this, onError});
}

// The callback keeps step as a bare pointer until the login ends, so it must point to text with
// static storage, as __func__ does. It is passed in because __func__ inside the lambda would name
// the lambda's own operator.
AppleSignIn::OnLogin AppleSignInManager::_onLogin(const char *step)
{
    return {this, [this, step](const std::optional<AppleSignIn::Credential> &credential) {
                qInfo("[AppleSignInManager] %s success", step);
                onLoginSuccess(credential);
            }};
}
