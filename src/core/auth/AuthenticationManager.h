#pragma once

#include "core/net/Delegate.h"
#include "core/records/User.h"
#include "platform/engine/Published.h"

#include <QObject>

class FacebookSignIn;

/// The session side of signing in and out, and the one keeper of the signed-in player. A successful connect of any
/// kind puts the user into `user()` and saves the session.
class AuthenticationManager : public QObject, public Published<AuthenticationManager>
{
public:
    using OnUser = Delegate::UserDelegate;
    using OnError = Delegate::ErrorDelegate;

    /// How long the connecting overlay stays after a provider's own dialog has closed, in seconds.
    static constexpr double overlayLinger = 2.5;

    AuthenticationManager();

    /// The signed-in player, with the session token. A sign-out leaves it to the next sign-in; where no sign-in runs it
    /// is empty.
    static const User &user();
    /// Whether `user()` has both an id and a session token.
    static bool isUserSession();
    /// The backend's record of the signed-in player; the session is kept. Another player's record is refused.
    static bool takeRecord(User record);
    /// The name and username, or the photo, of an edit of the player's own profile that the backend has taken.
    static void takeNames(const User &edited);
    static void takePhoto(const User &edited);

    /// Reads the saved user id and session token into `user()`.
    static void loadUserSession();
    static void saveUserSession();
    static void clearUserSession();
    static bool isAuthenticated();
    static void setIsAuthenticated(bool isAuthenticated);

    /// Refreshes `user()` from the backend.
    static void loadUser(Delegate::BooleanDelegate onSuccess, OnError onError);
    /// Connects with the saved session, or anonymously when there is none.
    static void init(OnUser onComplete);
    static void signOut();
    /// The backend has ended the signed-in session (a sign-out or a new password elsewhere): the screens sign out and
    /// say why, or, with no screens, the session is dropped.
    static void onSessionEnded();

    void signUpWithEmail(const QString &email, const QString &password, OnUser onSuccess, OnError onError);
    void signInWithEmail(const QString &email, const QString &password, OnUser onSuccess, OnError onError);
    void connectEmail(const QString &email, const QString &password, const QString &authAction, OnUser onSuccess,
                      OnError onError);
    void connectPhone(const QString &phone, const QString &phoneCode, OnUser onSuccess, OnError onError);

    // The providers. The latest connect's callbacks get the answer; neither runs when the player cancels.
    void initFB();
    /// The user given to `onSuccess` carries the Facebook profile's name.
    void connectFB(OnUser onSuccess, OnError onError);
    void onTapInviteFacebookFriend();
    void connectApple(OnUser onSuccess, OnError onError);
    void onConnectAppleSuccess(const QString &appleUserId, const QString &identityToken);
    void onConnectAppleError();

private:
    void _connect(const Json &body, OnUser onSuccess, OnError onError);
    void _onFacebookProfile(const Json &profile, const QString &accessToken);
    void _onFacebookError();

    User _user;
    FacebookSignIn *_facebook;
    OnUser _onSuccess;
    OnError _onError;
};
