/*
 * Checks sign-in by email, phone, Facebook and Apple, along with session refresh, restore and
 * sign-out. Each attempt goes through AuthenticationManager, which sends user/connect to the
 * scripted backend and reports to an Outcome, while Screens stands where the app's screens would
 * and records what it is told. The tests look at the exact request, the user held in memory and
 * the saved secret separately, because a failure may change one and must leave another alone.
 */
#include "Outcome.h"
#include "core/auth/AppleSignInManager.h"
#include "core/auth/AuthHost.h"
#include "core/auth/AuthenticationManager.h"
#include "core/auth/FriendsListHost.h"
#include "platform/providers/LinuxProviders.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

namespace {

// Plays both host roles at once. It notes the calls in one list, so that their order across the
// two interfaces can be compared.
struct Screens : Component, AuthHost, FriendsListHost
{
    bool isOverlayShown = false;
    QStringList calls;

    void showConnectLoadingScreen(bool isShow, double delay) override
    {
        // The change takes effect only after the delay, so a test has to advance past it before it
        // reads isOverlayShown.
        after(delay, [this, isShow] { isOverlayShown = isShow; });
    }
    void disconnect() override { calls << "disconnect"; }
    void endSession() override { calls << "endSession"; }
    void clearFriendsList() override { calls << "clearFriendsList"; }
};

} // namespace

class SignInTest : public CoreTest
{
protected:
    SignInTest()
    {
        // The empty username and the name Stored differ from what the providers report, which lets
        // a test tell the backend's profile from the provider's.
        backend.reply("user/connect",
                      {{"userId", "u1"}, {"session", "new-session"}, {"username", ""}, {"name", "Stored"}});
    }

    // Runs after each test of this fixture, so each sign-in path is also checked for leaking a
    // session, password or provider token into the log. A new secret used in a test belongs in
    // this list.
    void TearDown() override
    {
        for (const char *secret : {"new-session", "my-session", "hunter22", "facebook-token", "apple-token"})
            EXPECT_FALSE(TestLog::text().contains(secret)) << secret;
        CoreTest::TearDown();
    }

    QString connectBody() const { return toText(backend.lastBody("user/connect")); }

    // Takes one provider's connect method and runs it to its end, so Facebook and Apple share the
    // same steps. The overlay must be gone afterwards whether the attempt succeeded, failed or was
    // cancelled.
    void connectWith(void (AuthenticationManager::*provider)(Delegate::UserDelegate, Delegate::ErrorDelegate))
    {
        // Cleared because some tests connect more than once, and an earlier result would pass for
        // the new one.
        outcome.value.reset();
        outcome.error.reset();
        auth.initFB();
        (auth.*provider)(outcome.onSuccess(), outcome.onError());
        advance(2.7);
        EXPECT_FALSE(screens.isOverlayShown);
    }

    AuthenticationManager &auth = *AuthenticationManager::instance();
    Screens screens;
    Outcome<User> outcome;
};

TEST_F(SignInTest, EmailSavesTheSessionAndAFailureLeavesItSaved)
{
    // The second @ is deliberate: the domain reported below is school.edu, the part between the
    // two signs, while authId keeps the address whole.
    auth.signUpWithEmail("ann@school.edu@x", "hunter22", outcome.onSuccess(), outcome.onError());
    frames();
    EXPECT_EQ(connectBody(),
              R"({"authType":"e","authId":"ann@school.edu@x","authToken":"hunter22","authAction":"signUp"})");
    EXPECT_TRUE(outcome.value && auth.isAuthenticated());
    EXPECT_EQ(analytics.userProperties["emailDomain"], "school.edu");

    backend.fail("user/connect", "wrong code");
    auth.connectPhone("555", "hunter22", outcome.onSuccess(), outcome.onError());
    frames();
    EXPECT_EQ(connectBody(),
              QString(R"({"authType":"p","authId":"555","authToken":"hunter22","attemptId":"%1"})")
                  .arg(NetworkAPIManager::attemptId()));
    EXPECT_EQ(outcome.error, "wrong code");
    // The failed phone attempt ends the signed-in state, but the session saved by the email
    // sign-up stays, as the init call below shows.
    EXPECT_FALSE(auth.isAuthenticated());

    auth.init({});
    // Read without running frames, so init must send the saved session at once. The backend still
    // refuses user/connect here; only the request matters.
    EXPECT_EQ(connectBody(), R"({"userId":"u1","session":"new-session","version":"0.0.2"})");
}

TEST_F(SignInTest, ASuccessWithoutASessionIsAFailure)
{
    signIn();
    // A reply that succeeds but holds no data gives no session to store. It must reach the error
    // callback and leave the earlier my-session in place.
    backend.reply("user/connect", nullptr);
    auth.signInWithEmail("ann@example.org", "hunter22", outcome.onSuccess(), outcome.onError());
    frames();
    EXPECT_TRUE(outcome.error && !outcome.value);
    EXPECT_EQ(secrets.read(), "my-session");
}

TEST_F(SignInTest, ARefreshReplacesTheProfileAndKeepsTheSession)
{
    signIn();
    // The reply carries no session, so the one in the result below must come from the user already
    // held. The empty name is left out of the text.
    backend.reply("user/get", {{"userId", "me"}, {"username", "me2"}, {"name", ""}, {"age", 21}});
    Outcome<bool> loaded;
    auth.loadUser(loaded.onSuccess(), loaded.onError());
    frames();
    EXPECT_EQ(loaded.value, true);
    EXPECT_EQ(AuthenticationManager::user().stringify(),
              R"({"userId":"me","username":"me2","session":"my-session","age":21})");
}

TEST_F(SignInTest, SigningOutForgetsTheSession)
{
    signIn();
    // Set by hand so that the reset during sign-out can be seen.
    screens.friendListLoaded = true;
    auth.signOut();
    // The friends list is cleared before the disconnect, and endSession is not called.
    EXPECT_EQ(screens.calls, QStringList({"clearFriendsList", "disconnect"}));
    EXPECT_FALSE(screens.friendListLoaded || auth.isAuthenticated());
    // Loading again from storage shows that the saved session is gone too, and not just the copy
    // in memory.
    auth.loadUserSession();
    EXPECT_EQ(AuthenticationManager::user().userId + AuthenticationManager::user().session, "");
}

TEST_F(SignInTest, FacebookConnectsWithTheProfileAndItsToken)
{
    connectWith(&AuthenticationManager::connectFB);
    EXPECT_EQ(facebook.activations, 1);
    EXPECT_EQ(facebook.permissions + facebook.queries,
              QStringList({"public_profile", "email", "me?fields=name,email"}));
    EXPECT_EQ(
        connectBody(),
        R"({"name":"Fay Book","email":"fay@example.org","authType":"f","authId":"fb1","authToken":"facebook-token"})");
    ASSERT_TRUE(outcome.value);
    // The callback gets the profile as Facebook gave it, while the signed-in user takes the name
    // that the backend stored.
    EXPECT_EQ(outcome.value->name, "Fay Book");
    EXPECT_EQ(AuthenticationManager::user().name, "Stored");
}

TEST_F(SignInTest, FacebookReportsEveryFailureButACancel)
{
    backend.fail("user/connect");
    // The list copies facebook.profile before the loop starts, so the third pass still has the
    // full profile although the first two overwrite it.
    for (const Json &profile : {Json(), Json({{"name", "No Id"}}), facebook.profile}) {
        facebook.loggedIn = facebook.dialogResult;
        facebook.profile = profile;
        connectWith(&AuthenticationManager::connectFB);
        EXPECT_EQ(outcome.error, "Facebook connect error") << profile;
    }
    // A missing profile and one without an id fail before the backend is asked; only the full
    // profile gets as far as being refused.
    EXPECT_EQ(backend.count("user/connect"), 1);

    // No login and no dialog result amount to a cancel, which calls neither callback.
    facebook.loggedIn = facebook.dialogResult = std::nullopt;
    connectWith(&AuthenticationManager::connectFB);
    EXPECT_FALSE(outcome.isDone());
}

TEST_F(SignInTest, AppleTriesTheQuickLoginBeforeTheDialog)
{
    connectWith(&AuthenticationManager::connectApple);
    EXPECT_EQ(connectBody(), R"({"authType":"a","authId":"apple1","authToken":"apple-token"})");
    EXPECT_TRUE(outcome.value);

    apple.quickResult = {"apple2", "apple-token"};
    connectWith(&AuthenticationManager::connectApple);
    EXPECT_EQ(backend.lastBody("user/connect")["authId"], "apple2");
    // Still one dialog after two connects: the first needed it, and the second was served by the
    // quick login.
    EXPECT_EQ(apple.dialogs, 1);
    EXPECT_EQ(AppleSignInManager::instance()->fullName(), "Abby Pell");

    // Revoking ends the signed-in state but leaves the saved session where it is.
    apple.onRevoked("revoked");
    EXPECT_FALSE(auth.isAuthenticated());
    EXPECT_EQ(secrets.read(), "new-session");
}

TEST_F(SignInTest, AppleReportsARefusalButNotACancel)
{
    backend.fail("user/connect");
    connectWith(&AuthenticationManager::connectApple);
    EXPECT_EQ(outcome.error, "Apple sign in error");

    // An empty dialog result is a cancel. The user chose it, so neither callback runs, unlike the
    // refusal above.
    apple.dialogResult.reset();
    connectWith(&AuthenticationManager::connectApple);
    EXPECT_FALSE(outcome.isDone());
}

TEST_F(SignInTest, ARevokedAppleIdIsForgottenAndTheDialogOpens)
{
    store.setString("appleUserId", "apple1");
    apple.state = AppleSignIn::CredentialState::Revoked;
    // A revoked state does two things: it drops the stored id, so that it is not checked again,
    // and opens the dialog for a new login.
    AppleSignInManager::instance()->checkCredentialStatusForUserId("apple1");
    EXPECT_FALSE(store.hasKey("appleUserId"));
    EXPECT_EQ(apple.dialogs, 1);
}

TEST_F(SignInTest, OnLinuxBothProvidersFail)
{
    // Only has to exist: while it lives, both providers fail by themselves, and the backend is not
    // asked.
    const LinuxProviders providers;
    connectWith(&AuthenticationManager::connectFB);
    EXPECT_EQ(outcome.error, "Facebook connect error");
    connectWith(&AuthenticationManager::connectApple);
    EXPECT_EQ(outcome.error, "Apple sign in error");
    EXPECT_EQ(backend.count("user/connect"), 0);
}
