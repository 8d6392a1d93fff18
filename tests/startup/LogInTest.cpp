/*
 * Drives the log-in pages by object name against a scripted backend and checks what they show and
 * send. A test scripts the answer for a path, opens a page, then types or taps, so the script has
 * to stand before the step that sends the request. Three outcomes are kept apart: a refusal blames
 * the input, a missing or unusable answer shows an unreachable warning and is asked again without
 * the player, and an accepted log-in leads to the lobby or to the profile. The parameterised
 * fixtures repeat the second outcome over several pages and several kinds of bad answer.
 */
#include "startup/StartupTest.h"
#include "ui/text/Unreachable.h"

#include "startup/flows/SmsLogInFlow.h"

namespace {

// Both names are filled in, which is what lets a log-in end authenticated; an account with an
// empty username is led to the profile page instead.
const Json completeAccount{{"userId", "me"}, {"session", "s"}, {"username", "me"}, {"name", "Me"}};

class LogInTest : public StartupTest
{
protected:
    // The sign-in answer has blank names while user/get has the complete account, so a test that
    // keeps these defaults reaches the lobby through the second request.
    LogInTest()
    {
        // Without the permissions a log-in would stop on their page, as
        // WithoutPermissionsItEndsOnTheirPage shows.
        phone.permissions.grantAll();
        backend.reply("user/connect", {{"userId", "me"}, {"session", "s"}, {"username", ""}, {"name", ""}});
        backend.reply("user/get", completeAccount);
    }

    // The line break submits the number, so phone/auth is requested within this call and a test
    // that wants it dropped or refused scripts that first. The number goes out behind the country
    // code: 5550100 becomes 15550100.
    void askForSmsCode()
    {
        open(UIState::LogIn);
        tapAndSettle("onTapSMSLogIn");
        typeAndSettle("authPhoneLoginInputField", "5550100\n");
    }
};

TEST_F(LogInTest, ByEmail)
{
    // Has to be set before the page opens, for the check below that no provider's button is
    // offered.
    facebook.isAvailable = false;
    open();
    tapAndSettle("onTapRegularLogin");
    EXPECT_FALSE(driver.shows("onTapFacebook") || driver.shows("appleSignInButton"));
    shot("log-in");
    tapAndSettle("onTapGoToEmailLoginPage");
    type("usernameLoginInputField", "Me@Example.org");
    // An address without a password is not enough to log in.
    EXPECT_FALSE(canTap("logInButton"));

    backend.drop("user/connect");
    // The second line break is an Enter pressed while the first request is under way or just lost;
    // it must not send another, hence the count of 1.
    typeAndSettle("passwordLoginInputField", "secret\n\n");
    EXPECT_EQ(backend.count("user/connect"), 1);
    EXPECT_EQ(backend.lastBody("user/connect")["authId"], "me@example.org");
    EXPECT_TRUE(driver.shows("logInUnreachableWarning"));

    // From no answer to a refusal: the new warning has to replace the old one, or the player would
    // read two reasons for one failure.
    backend.fail("user/connect");
    tapAndSettle("logInButton");
    EXPECT_TRUE(driver.shows("incorrectUsernamePasswordWarning"));
    EXPECT_FALSE(driver.shows("logInUnreachableWarning"));
    EXPECT_FALSE(driver.shows("passwordLoginCheck")) << "a refused password is marked as fine";
    shot("email-log-in");

    backend.reply("user/connect", completeAccount);
    tapAndSettle("logInButton");
    EXPECT_TRUE(auth().isAuthenticated);
}

// The account itself is complete here, so what keeps the player from the lobby is the missing
// permissions alone.
TEST_F(LogInTest, WithoutPermissionsItEndsOnTheirPage)
{
    phone.permissions.granted = {};
    open(UIState::EmailLogin);
    // One string fills both fields: the first line break moves on to the password, the second
    // submits.
    type("usernameLoginInputField", "me@example.org\nsecret\n");
    passSplash();
    EXPECT_TRUE(canTap("onTapCameraAndMicrophonePermission"));
}

// Walks the reset from a refused log-in to the changed password. The address typed at log-in is
// carried to the reset page and back again, while the old password and its warning must be gone at
// the end.
TEST_F(LogInTest, AForgottenPasswordIsReplaced)
{
    open(UIState::EmailLogin);
    backend.fail("user/connect");
    typeAndSettle("usernameLoginInputField", "Me@example.org\nold-secret\n");
    tapAndSettle("onTapForgotPassword");
    EXPECT_EQ(driver.text("forgotPasswordEmailInputField"), "Me@example.org");
    backend.fail("password/forgot");
    tapAndSettle("onTapSendForgotPasswordCodeToEmail");
    EXPECT_TRUE(driver.shows("invalidForgotEmailWarning"));
    shot("forgot");

    backend.reply("password/forgot", {});
    tapAndSettle("onTapSendForgotPasswordCodeToEmail");
    // Closing the page for the new password and asking again must open it a second time, ready for
    // a code.
    tapAndSettle("onTapCloseforgotPasswordNewPasswordScreen");
    tapAndSettle("onTapSendForgotPasswordCodeToEmail");
    // The code is complete but the password is too short, so the page stops it by itself: no reset
    // is sent, and the code isn't blamed.
    typeAndSettle("forgotPasswordCodeInputField", "123456\nshort\n");
    EXPECT_EQ(backend.count("password/reset"), 0);
    EXPECT_TRUE(driver.shows("shortForgotPasswordWarning"));
    EXPECT_FALSE(driver.shows("invalidForgotCodeWarning"));

    backend.fail("password/reset", "wrong code");
    typeAndSettle("forgotPasswordNewPasswordInputField", "new-secret\n");
    // The code typed before the short password is still in its field; only the password was typed
    // anew. The address goes out as it was typed, capital included.
    EXPECT_EQ(backend.lastBody("password/reset"),
              Json({{"authId", "Me@example.org"}, {"authToken", "new-secret"}, {"emailCode", "123456"}}));
    EXPECT_TRUE(driver.shows("invalidForgotCodeWarning"));
    EXPECT_FALSE(driver.shows("shortForgotPasswordWarning"));
    shot("new-password");

    backend.reply("password/reset", completeAccount);
    tapAndSettle("onTapResetPassword");
    EXPECT_TRUE(canTap("usernameLoginInputField"));
    EXPECT_EQ(driver.text("usernameLoginInputField"), "Me@example.org");
    EXPECT_EQ(driver.text("passwordLoginInputField"), "");
    EXPECT_FALSE(driver.shows("incorrectUsernamePasswordWarning"));
    // The answer to the reset carries a session, yet the player isn't signed in by it and has to
    // log in with the new password.
    EXPECT_FALSE(auth().isAuthenticated);
    shot("password-changed");
}

/// Each request of the log-in pages, with the backend gone or answering badly.
class UnreachableLogInTest : public LogInTest, public testing::WithParamInterface<std::tuple<int, int>>
{
protected:
    /// No answer, a gateway's error page, or the backend asking this network to wait.
    void breakOff(const QString &path)
    {
        switch (std::get<1>(GetParam())) {
        case 0:
            return backend.drop(path);
        case 1:
            return backend.respond(path, {502, "<h1>Bad gateway</h1>"});
        default:
            // This body is readable JSON that reports an error, unlike the gateway's page, and
            // still has to count as no answer rather than as a refusal.
            backend.respond(path, {429, R"({"r": "e", "e": "too many requests; try again in 3 s"})"});
        }
    }
};

// Each case walks to its page, breaks one path just before the input that sends the request, and
// sets three things for the common part: the path, the warning that would wrongly blame the
// player, and the condition that shows the retry got through. Breaking the path earlier could
// spoil the steps that lead to the page.
TEST_P(UnreachableLogInTest, NoAnswerIsNeverThePlayersFaultAndIsTriedAgain)
{
    QString path;
    QString refusal;
    std::function<bool()> isDone;
    switch (std::get<0>(GetParam())) {
    case 0: // the SMS code
        backend.reply("phone/auth", {});
        askForSmsCode();
        path = "user/connect", refusal = "verifyCodeLoginWarning";
        breakOff(path);
        // Six digits send themselves; no line break is needed.
        typeAndSettle("authPhoneLoginVerifyInputField", "111111");
        isDone = [] { return auth().isAuthenticated; };
        break;
    case 1: // the account behind a right code
        backend.reply("phone/auth", {});
        askForSmsCode();
        path = "user/get", refusal = "invalidCodeWarning";
        // user/connect still accepts the code here, so the log-in breaks off one request later
        // than in the case above.
        breakOff(path);
        typeAndSettle("authPhoneLoginVerifyInputField", "111111");
        isDone = [] { return auth().isAuthenticated; };
        break;
    case 2: // the e-mail log-in
        open(UIState::EmailLogin);
        path = "user/connect", refusal = "incorrectUsernamePasswordWarning";
        breakOff(path);
        typeAndSettle("usernameLoginInputField", "me@example.org\nsecret\n");
        isDone = [] { return auth().isAuthenticated; };
        break;
    case 3: // the code for a forgotten password
        open(UIState::EmailLogin);
        tapAndSettle("onTapForgotPassword");
        path = "password/forgot", refusal = "invalidForgotEmailWarning";
        breakOff(path);
        typeAndSettle("forgotPasswordEmailInputField", "me@example.org\n");
        isDone = [this] { return canTap("forgotPasswordCodeInputField"); };
        break;
    default: // the new password, with its code
        open(UIState::EmailLogin);
        tapAndSettle("onTapForgotPassword");
        typeAndSettle("forgotPasswordEmailInputField", "me@example.org\n");
        path = "password/reset", refusal = "invalidForgotCodeWarning";
        breakOff(path);
        typeAndSettle("forgotPasswordCodeInputField", "123456\nnew-secret\n");
        backend.reply("user/connect", completeAccount);
        isDone = [this] { return canTap("usernameLoginInputField"); };
    }
    // Remembered so that the wait below can tell the page's own retry from the first request.
    const int asked = backend.count(path);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(driver.shows(refusal));
    // The path alone can't choose, as the SMS code goes to user/connect too. The refusal decides:
    // incorrectUsernamePasswordWarning starts with "incorrect" and belongs to the e-mail page,
    // which has a warning of its own; verifyCodeLoginWarning doesn't.
    const QString unreachable = path == "user/connect" && refusal.startsWith("incorrect") ? "logInUnreachableWarning"
                                                                                          : "backendUnreachableWarning";
    EXPECT_TRUE(driver.shows(unreachable));
    EXPECT_EQ(driver.text(unreachable), Unreachable::triedAgain());
    shot("unreachable-" + QString::number(std::get<0>(GetParam())));

    backend.reply(path, path == "password/forgot" ? Json::object() : completeAccount);
    // The retry is counted when it is sent, but its answer waits for the release. That leaves a
    // moment in which the warning can be checked while a request is open.
    backend.hold(path);
    ASSERT_TRUE(advanceUntil([&] { return backend.count(path) > asked; }, 3.55));
    advance(1);
    EXPECT_TRUE(driver.shows(unreachable)) << "still said while the page asks again";
    backend.release(path);
    EXPECT_TRUE(advanceUntil(isDone, 1));
    EXPECT_FALSE(driver.shows(unreachable));
}

// The ranges exclude their ends: pages 0 to 4 times failures 0 to 2 make 15 runs. Page 4 and
// failure 2 are the default branches of the two switches.
INSTANTIATE_TEST_SUITE_P(Pages, UnreachableLogInTest, testing::Combine(testing::Range(0, 5), testing::Range(0, 3)));

/// A sign-in "answered" in a form that is not the backend's: no data, or no session in it.
class SessionlessLogInTest : public LogInTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(SessionlessLogInTest, IsNoAnswerAndIsTriedAgainNotCalledAWrongPassword)
{
    open(UIState::EmailLogin);
    // The status is a success, so the page has to look into the body to find that nobody was
    // signed in.
    backend.respond("user/connect", {200, GetParam()});
    typeAndSettle("usernameLoginInputField", "me@example.org\nsecret\n");
    EXPECT_FALSE(driver.shows("incorrectUsernamePasswordWarning"));
    EXPECT_TRUE(driver.shows("logInUnreachableWarning"));
    // Nothing is tapped after this; the page's own retry has to bring the player in.
    backend.reply("user/connect", completeAccount);
    EXPECT_TRUE(advanceUntil([] { return auth().isAuthenticated; }, 3.55));
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionlessLogInTest,
                         testing::Values(R"({"r": "s"})", R"({"r": "s", "data": []})",
                                         R"({"r": "s", "data": {"userId": "me"}})"));

TEST_F(LogInTest, ACodeAskedForAgainByItselfGoesUnderTheSameRequestAndANewAskUnderANewOne)
{
    // No answer came: the backend may have sent the code, and must not send another that makes it wrong.
    backend.drop("phone/auth");
    askForSmsCode();
    backend.reply("phone/auth", {});
    ASSERT_TRUE(advanceUntil([this] { return bool(driver.canTap("onTapSendLoginCodeAgain")); }, 6));
    const QList<FakeBackend::Request> asked = backend.requests("phone/auth");
    // Ends the test on another count, as the lines below index both requests.
    ASSERT_EQ(asked.size(), 2);
    const QString request = Parser::getString(asked[0].json, "requestId");
    // Two missing ids could also compare equal, so the first has to be there.
    EXPECT_FALSE(request.isEmpty());
    EXPECT_EQ(Parser::getString(asked[1].json, "requestId"), request);

    tapAndSettle("onTapSendLoginCodeAgain");
    ASSERT_EQ(backend.count("phone/auth"), 3);
    EXPECT_NE(Parser::getString(backend.lastBody("phone/auth"), "requestId"), request) << "the player asks anew";
}

TEST_F(LogInTest, AResetCodeAskedForAgainByItselfGoesUnderTheSameRequest)
{
    open(UIState::EmailLogin);
    tapAndSettle("onTapForgotPassword");
    // Without a line break, so the request isn't sent before the path is dropped.
    typeAndSettle("forgotPasswordEmailInputField", "me@example.org");
    backend.drop("password/forgot");
    tapAndSettle("onTapSendForgotPasswordCodeToEmail");
    backend.reply("password/forgot", {});
    ASSERT_TRUE(advanceUntil([this] { return backend.count("password/forgot") == 2; }, 6));
    const QList<FakeBackend::Request> asked = backend.requests("password/forgot");
    const QString request = Parser::getString(asked[0].json, "requestId");
    EXPECT_FALSE(request.isEmpty());
    EXPECT_EQ(Parser::getString(asked[1].json, "requestId"), request);

    advance(1);
    // A new ask is made here by going back and sending again, which has to count as one just like
    // the SMS page's resend button.
    tapAndSettle("onTapCloseforgotPasswordNewPasswordScreen");
    tapAndSettle("onTapSendForgotPasswordCodeToEmail");
    ASSERT_EQ(backend.count("password/forgot"), 3);
    EXPECT_NE(Parser::getString(backend.lastBody("password/forgot"), "requestId"), request) << "the player asks anew";
}

TEST_F(LogInTest, TheCursorOfAnEmptyCodeWaitsBeforeItsHint)
{
    backend.reply("phone/auth", {});
    askForSmsCode();
    tap("authPhoneLoginVerifyInputField");
    const QQuickItem *field = driver.find("authPhoneLoginVerifyInputField");
    ASSERT_TRUE(field);
    // The cursor must stand more than 40 left of the middle: in a field 300 wide, left of 110. In
    // the middle it would stand inside the hint.
    EXPECT_LT(field->property("cursorRectangle").toRectF().x(), field->width() / 2 - 40);
    shot("sms-code-empty");
}

TEST_F(LogInTest, BySmsThroughEveryFailure)
{
    backend.fail("phone/auth");
    askForSmsCode();
    EXPECT_TRUE(driver.shows("codeNotSentWarning"));
    shot("sms-number");
    backend.reply("phone/auth", {});
    tapAndSettle("phoneNumberLoginContinueButton");

    backend.fail("user/connect");
    typeAndSettle("authPhoneLoginVerifyInputField", "111111");
    EXPECT_EQ(backend.count("user/connect"), 1);
    EXPECT_TRUE(driver.shows("verifyCodeLoginWarning"));

    backend.reply("user/connect", completeAccount);
    // The code is accepted and the account can't be fetched, which has a warning other than that
    // of a refused code.
    backend.fail("user/get");
    typeAndSettle("authPhoneLoginVerifyInputField", "222222");
    // The attempt lets the backend take the same code again from this app, when its first answer was lost.
    EXPECT_EQ(backend.lastBody("user/connect"),
              Json({{"authType", "p"},
                    {"authId", "15550100"},
                    {"authToken", "222222"},
                    {"attemptId", NetworkAPIManager::attemptId()}}));
    EXPECT_TRUE(driver.shows("invalidCodeWarning"));
    shot("sms-code");

    backend.reply("user/get", completeAccount);
    // The code is still in its field, so the button repeats the log-in without typing.
    tapAndSettle("verifyPhoneLoginContinueButton");
    EXPECT_TRUE(auth().isAuthenticated && auth().smsLogIn->isSessionFromSms());
    auth().onTapSignOut();
    EXPECT_FALSE(auth().smsLogIn->isSessionFromSms());
}

TEST_F(LogInTest, ANewNumberGoesOnToTheProfile)
{
    backend.reply("user/get", {{"userId", "me"}, {"username", ""}, {"name", "Me"}});
    askForSmsCode();
    type("authPhoneLoginVerifyInputField", "222222");
    // Settling would hide a slide. After four frames the field already has to stand at 75, give or
    // take 1.
    frames(4);
    EXPECT_NEAR(driver.rect("authUsernameInputField").x(), 75, 1) << "it jumps there";
    EXPECT_TRUE(canTap("authUsernameInputField"));

    type("authFullNameInputField", "Me");
    // Stands in for a typed age, which this test leaves empty.
    tap("checkToggleAge");
    typeAndSettle("authUsernameInputField", "me");
    tapAndSettle("profileContinueButton");
    EXPECT_TRUE(canTap("onTapShowContacts"));
    EXPECT_FALSE(canTap("onTapAddPhone")) << "the account has its number";
}

// The third value of a case is the name that the profile should offer. No value means that the
// account is complete and the lobby follows; an empty one means the profile with an empty field. A
// name stored with the account isn't offered: "Stored" gives an empty field after Facebook and
// Apple's own name after Apple.
TEST_F(LogInTest, AProviderLeadsToTheLobbyOrToTheProfileWithAName)
{
    const Json unnamed{{"userId", "me"}, {"username", ""}, {"name", ""}};
    const Json named{{"userId", "me"}, {"username", ""}, {"name", "Stored"}};
    const std::tuple<const char *, Json, std::optional<QString>> cases[] = {
        {"onTapFacebook", unnamed, "Fay Book"},    {"onTapFacebook", named, ""},
        {"onTapFacebook", completeAccount, {}},    {"appleSignInButton", unnamed, "Abby Pell"},
        {"appleSignInButton", named, "Abby Pell"}, {"appleSignInButton", completeAccount, {}},
    };
    application.platform = Application::Platform::IOS;
    apple.quickResult = apple.dialogResult;
    for (const auto &[button, account, name] : cases) {
        SCOPED_TRACE(button + account.dump());
        // Clears what the previous round stored, so that this one starts signed out.
        secrets.write({});
        backend.reply("user/get", account);
        open(UIState::LogIn);
        shot("log-in-providers");
        tap(button);
        advance(2);
        EXPECT_TRUE(driver.shows("connectLoadingScreen"));
        advance(1);
        EXPECT_FALSE(driver.shows("connectLoadingScreen"));

        // The optional is tested for a value, not for text: an empty name still means the profile,
        // so not authenticated.
        EXPECT_EQ(auth().isAuthenticated, !name);
        EXPECT_EQ(driver.text("authFullNameInputField"), name.value_or(""));
        EXPECT_EQ(driver.shows("fullNameCheck"), name && !name->isEmpty());
    }
}

TEST_F(LogInTest, TheNameThatAppleGaveIsNotOfferedToTheNextAccount)
{
    const Json unnamed{{"userId", "me"}, {"username", ""}, {"name", ""}};
    backend.reply("user/get", unnamed);
    application.platform = Application::Platform::IOS;
    open(UIState::LogIn);
    tapAndSettle("appleSignInButton");
    advance(3);
    // Without a name in the first round, the empty field of the second would prove nothing.
    ASSERT_EQ(driver.text("authFullNameInputField"), "Abby Pell");

    // Apple gives the name only once; a player who signed in before gets none.
    auth().onTapSignOut();
    apple.quickResult = {"apple2", "apple-token"};
    open(UIState::LogIn);
    tapAndSettle("appleSignInButton");
    advance(3);
    // Checked before the text, because the text of a field is also empty when its page isn't up,
    // as in the lobby cases of the test above.
    EXPECT_TRUE(canTap("authFullNameInputField"));
    EXPECT_EQ(driver.text("authFullNameInputField"), "");
}

TEST_F(LogInTest, AFailedProviderGivesThePageBackAtOnce)
{
    open(UIState::LogIn);
    // The first round fails after the sign-in was accepted, the second at the sign-in itself. The
    // page isn't opened again in between, so the second tap also shows that the first failure left
    // it usable.
    for (const char *endpoint : {"user/get", "user/connect"}) {
        backend.fail(endpoint);
        tapAndSettle("onTapFacebook");
        EXPECT_TRUE(canTap("onTapFacebook")) << endpoint;
    }
}

} // namespace
