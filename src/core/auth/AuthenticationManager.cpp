/*
 * Holds the signed-in user and carries every way of signing in to the backend. Email and phone go
 * straight to _connect, while Facebook and Apple first fetch a token from their provider, with the
 * caller's callbacks waiting in _onSuccess and _onError. _connect is where a success becomes
 * state: the flag, the held user, the saved session and the socket change together. signOut undoes
 * this, and init resumes a saved session at the start without going through _connect.
 */
#include "core/auth/AuthenticationManager.h"

#include "core/auth/AppleSignInManager.h"
#include "core/auth/AuthHost.h"
#include "core/auth/FacebookSignIn.h"
#include "core/auth/FriendsListHost.h"
#include "core/config/Config.h"
#include "core/config/Constants.h"
#include "core/config/Settings.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"
#include "core/net/SocketConnection.h"
#include "core/services/AnalyticsManager.h"

#include <QDebug>

// The Facebook callbacks are bound once, here; the callbacks of each single sign-in are stored by
// connectFB.
AuthenticationManager::AuthenticationManager()
    : _facebook(new FacebookSignIn({this, &AuthenticationManager::_onFacebookProfile},
                                   {this, &AuthenticationManager::_onFacebookError}, this))
{
}

// Without a manager this gives a shared empty user, so callers need no null check. Otherwise the
// reference is to the held user itself and shows later changes to it.
const User &AuthenticationManager::user()
{
    static const User none;
    const AuthenticationManager *self = instance();
    return self ? self->_user : none;
}

// Both parts are needed: signOut clears the held session but leaves the user id, and that must not
// count as a session.
bool AuthenticationManager::isUserSession()
{
    return !user().userId.isEmpty() && !user().session.isEmpty();
}

// Takes a newer record of the same user only; one for another id, such as a late reply after a
// change of account, is refused with false.
bool AuthenticationManager::takeRecord(User record)
{
    AuthenticationManager *self = instance();
    if (!self || record.userId != self->_user.userId)
        return false;
    // The session held here wins over whatever the record carries, so that a refresh of the
    // profile can't sign the user out.
    record.session = self->_user.session;
    self->_user = std::move(record);
    return true;
}

// Changes only the user in memory; the saved session keeps the old names until saveUserSession
// runs. takePhoto works the same way.
void AuthenticationManager::takeNames(const User &edited)
{
    if (AuthenticationManager *self = instance()) {
        self->_user.name = edited.name;
        self->_user.username = edited.username;
    }
}

void AuthenticationManager::takePhoto(const User &edited)
{
    if (AuthenticationManager *self = instance())
        self->_user.urlPhoto = edited.urlPhoto;
}

void AuthenticationManager::loadUserSession()
{
    if (AuthenticationManager *self = instance())
        Settings::loadUserSession(self->_user);
    qInfo().noquote() << "[AuthenticationManager] loadUserSession userId:" << user().userId;
}

void AuthenticationManager::saveUserSession()
{
    Settings::saveUserSession(user());
}

void AuthenticationManager::clearUserSession()
{
    Settings::clearUserSession();
}

bool AuthenticationManager::isAuthenticated()
{
    return Settings::isAuthenticated();
}

void AuthenticationManager::setIsAuthenticated(bool isAuthenticated)
{
    Settings::setIsAuthenticated(isAuthenticated);
}

// Asks the backend for the held user's id and parses the reply into the held user. onSuccess only
// ever gets true, as a failure goes to onError.
void AuthenticationManager::loadUser(Delegate::BooleanDelegate onSuccess, OnError onError)
{
    const auto onLoaded = [=](const User &user) {
        qInfo().noquote() << "AuthenticationManager loadUser success" << user.toLogText();
        if (AuthenticationManager *self = instance())
            self->_user.parse(user.getDictionary());
        onSuccess(true);
    };
    const auto onFailed = [=](const QString &error) {
        qInfo() << "AuthenticationManager loadUser error";
        onError(error);
    };
    NetworkAPIManager::getUser({{"userId", user().userId}}, {instance(), onLoaded}, {instance(), onFailed});
}

// With no complete saved session it connects as an anonymous user, otherwise with the saved id,
// session and app version. The result goes straight to onComplete: the held user, the flag and the
// saved session are not updated here.
void AuthenticationManager::init(OnUser onComplete)
{
    loadUserSession();
    if (!isUserSession())
        return NetworkAPIManager::connectAnonymousUser(onComplete);
    Json body = user().getUserIdSession();
    body["version"] = Config::VERSION_APP;
    NetworkAPIManager::connectUser(body, onComplete);
}

// Clears the saved state first, then the held session, then tells the socket, and has the host
// disconnect last. The friends list, the Apple manager and the host may be absent, but
// SocketConnection must exist.
void AuthenticationManager::signOut()
{
    auto *friendsList = FriendsListHost::instance();
    if (friendsList)
        friendsList->clearFriendsList();
    setIsAuthenticated(false);
    clearUserSession();
    if (auto *apple = AppleSignInManager::instance())
        apple->forgetAccount();
    // No longer held here either, so that a late refusal of it ends nothing more.
    if (AuthenticationManager *self = instance())
        self->_user.session.clear();
    // Marked before the host disconnects, so the socket already counts as signed out when it
    // closes.
    SocketConnection::instance()->setSignedOut(true);
    qInfo() << "[AuthenticationManager] signOut";
    if (friendsList)
        friendsList->friendListLoaded = false;
    if (auto *host = AuthHost::instance())
        host->disconnect();
}

// Does nothing when no session is held, so a repeated notice after a sign-out has no effect. With
// screens present the host has to do the leaving; without them signOut runs directly.
void AuthenticationManager::onSessionEnded()
{
    if (!isUserSession())
        return;
    qInfo() << "[AuthenticationManager] the backend has ended the session";
    if (auto *host = AuthHost::instance())
        host->endSession();
    else
        signOut();
}

// Differs from signInWithEmail only in the authAction that the backend gets.
void AuthenticationManager::signUpWithEmail(const QString &email, const QString &password, OnUser onSuccess,
                                            OnError onError)
{
    connectEmail(email, password, Constants::AUTHACTION_SIGN_UP, onSuccess, onError);
}

void AuthenticationManager::signInWithEmail(const QString &email, const QString &password, OnUser onSuccess,
                                            OnError onError)
{
    connectEmail(email, password, Constants::AUTHACTION_SIGN_IN, onSuccess, onError);
}

void AuthenticationManager::connectEmail(const QString &email, const QString &password, const QString &authAction,
                                         OnUser onSuccess, OnError onError)
{
    qInfo() << "[AuthenticationManager] connectEmail";
    const auto onConnected = [=](const User &user) {
        qInfo().noquote() << "AuthenticaionManager connectEmail userOut:" << user.toLogText();
        // Only the part after the @ goes to analytics, never the whole address. Text without an @
        // sets no property.
        if (email.contains('@'))
            AnalyticsManager::setUserProperty("emailDomain", email.section('@', 1, 1));
        onSuccess(user);
    };
    _connect({{"authType", Constants::AUTHTYPE_EMAIL},
              {"authId", email},
              {"authToken", password},
              {"authAction", authAction}},
             {this, onConnected}, onError);
}

// The code travels as authToken, where connectEmail puts the password. Only this way of signing in
// adds an attemptId.
void AuthenticationManager::connectPhone(const QString &phone, const QString &phoneCode, OnUser onSuccess,
                                         OnError onError)
{
    qInfo().noquote() << "[AuthenticationManager] connectPhone phone:" << phone;
    _connect({{"authType", Constants::AUTHTYPE_PHONE},
              {"authId", phone},
              {"authToken", phoneCode},
              {"attemptId", NetworkAPIManager::attemptId()}},
             onSuccess, onError);
}

void AuthenticationManager::initFB()
{
    _facebook->init();
}

void AuthenticationManager::connectFB(OnUser onSuccess, OnError onError)
{
    showConnectOverlay(true);
    // Kept because the answer comes later, through _onFacebookProfile or _onFacebookError.
    // connectApple uses the same two fields, so a newer sign-in by either way replaces the
    // callbacks of one still under way.
    _onSuccess = onSuccess;
    _onError = onError;
    qInfo() << "[AuthenticationManager] connectFB";
    _facebook->signIn();
}

void AuthenticationManager::onTapInviteFacebookFriend()
{
    FacebookLogin::instance()->shareLink(Config::deployment().URL_WEBSITE, "Play video chat games with me!");
}

void AuthenticationManager::connectApple(OnUser onSuccess, OnError onError)
{
    qInfo() << "[AuthenticationManager] connectApple";
    showConnectOverlay(true);
    // Must be stored before signingIn, which calls onConnectAppleError within this very call where
    // Apple sign-in is not supported.
    _onSuccess = onSuccess;
    _onError = onError;
    AppleSignInManager::instance()->signingIn();
}

void AuthenticationManager::onConnectAppleSuccess(const QString &appleUserId, const QString &identityToken)
{
    qInfo().noquote() << "[AuthenticationManager] onConnectAppleSuccess userId:" << appleUserId;
    showConnectOverlay(false, overlayLinger);
    // A refusal by the backend ends in onConnectAppleError too, so the caller gets that method's
    // fixed text and not the backend's reason.
    _connect({{"authType", Constants::AUTHTYPE_APPLE}, {"authId", appleUserId}, {"authToken", identityToken}},
             {this, [this](const User &user) { OnUser{_onSuccess}(user); }},
             {this, &AuthenticationManager::onConnectAppleError});
}

void AuthenticationManager::onConnectAppleError()
{
    showConnectOverlay(false);
    // Called through a copy, because the callback may start another sign-in, which assigns
    // _onError while the old callback still runs.
    OnError{_onError}("Apple sign in error");
}

// The shared last step of every sign-in. A failure clears the authenticated flag but leaves the
// held user and the saved session as they were.
void AuthenticationManager::_connect(const Json &body, OnUser onSuccess, OnError onError)
{
    const auto onFailed = [=](const QString &error) {
        setIsAuthenticated(false);
        onError(error);
    };
    const auto onConnected = [=, this](const User &user) {
        setIsAuthenticated(true);
        // Must come before saveUserSession, which writes the held user and takes no argument.
        _user = user;
        saveUserSession();
        SocketConnection::instance()->setSignedOut(false);
        // Called last, so that the caller finds the user, the saved session and the socket already
        // up to date.
        onSuccess(user);
    };
    NetworkAPIManager::connectUser(body, {this, onConnected}, {this, onFailed});
}

// Sends the whole profile along, with its id moved to authId: {id: 42, name: Ana} goes out as name
// Ana, authId 42, the type and the token, without id.
void AuthenticationManager::_onFacebookProfile(const Json &profile, const QString &accessToken)
{
    Json body = profile;
    body["authType"] = Constants::AUTHTYPE_FACEBOOK;
    body["authId"] = Parser::getString(profile, "id");
    body["authToken"] = accessToken;
    body.erase("id");

    // The user is taken by value to be changed: the Facebook name goes only into the copy for the
    // caller, after _connect has stored the user as the backend sent it.
    const auto onConnected = [this, name = Parser::getString(profile, "name")](User user) {
        user.name = name;
        OnUser{_onSuccess}(user);
    };
    _connect(body, {this, onConnected}, {this, &AuthenticationManager::_onFacebookError});
}

// Serves both a failed Facebook login and a refusal by the backend, and the caller gets the same
// text for either.
void AuthenticationManager::_onFacebookError()
{
    showConnectOverlay(false);
    OnError{_onError}("Facebook connect error");
}
