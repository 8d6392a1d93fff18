/*
 * Takes a new player through sign-up by e-mail, with a school address or by adding a phone number,
 * and checks the pages against a scripted backend. The address is checked through user/exists once
 * typing rests, user/connect creates the account, and a school address is then confirmed with a
 * code. The button and the Enter key wait for these checks, and an answer counts just for the
 * input it was asked about. As in the log-in tests, a path is scripted or held before the step
 * that sends its request.
 */
#include "startup/StartupTest.h"
#include "ui/text/Unreachable.h"

namespace {

class SignUpTest : public StartupTest
{
protected:
    // The new account has no username, so an accepted sign-up goes on to the profile; the tests
    // recognise that by its username field.
    SignUpTest()
    {
        backend.reply("user/connect", {{"userId", "new"}, {"session", "new-session"}, {"username", ""}, {"name", ""}});
    }

    // Eight characters are enough for a password, where seven bring a warning. Settling lets the
    // address check run, so its answer has to be scripted before the call.
    void fillIn(const QString &email)
    {
        type("authEmailInputField", email);
        typeAndSettle("authPasswordField", "12345678");
    }
};

TEST_F(SignUpTest, BothFieldsAreCheckedOnceTheTypingRests)
{
    redeploy([](auto &deployment) {
        deployment.URL_WEBSITE = deployment.URL_TERMS = deployment.URL_PRIVACY = "https://zib.example.org";
    });
    open();
    tapAndSettle("onTapRegularSignUp");
    shot("sign-up");
    tapAndSettle("onTapGoToEmailSignUpPage");
    EXPECT_TRUE(driver.find("authEmailInputField")->hasActiveFocus());

    type("authEmailInputField", "ann@x");
    // Too soon for the check: a warning now would scold a player who is still typing the address.
    advance(0.3);
    EXPECT_FALSE(driver.shows("validEmailWarning"));
    typeAndSettle("authPasswordField", "1234567");
    EXPECT_TRUE(driver.shows("validEmailWarning") && driver.shows("passwordWarning"));
    shot("email-warnings");

    backend.reply("user/exists", {{"isUserExists", true}});
    fillIn("taken@example.org");
    EXPECT_TRUE(driver.shows("emailExistsWarning"));
    EXPECT_FALSE(canTap("signUpContinueButton"));

    backend.reply("user/exists", {{"isUserExists", false}});
    typeAndSettle("authEmailInputField", "Ann@example.org");
    // Two questions, for the taken address and for this one. The malformed ann@x was turned down
    // by the page itself and not sent.
    EXPECT_EQ(backend.count("user/exists"), 2);
    EXPECT_EQ(backend.lastBody("user/exists"), Json({{"authId", "Ann@example.org"}}));
    EXPECT_TRUE(canTap("signUpContinueButton"));
    shot("email-valid");

    // Nine characters are fine too, but without settling the new password hasn't been checked yet,
    // so the button has to be grey for now.
    type("authPasswordField", "123456789");
    EXPECT_FALSE(canTap("signUpContinueButton"));
}

// The three bodies report success but lack the answer: no data, an array in its place, and a text
// where true or false belongs. Reading one of them as "no such user" would offer a taken address
// as free.
TEST_F(SignUpTest, AnAddressCheckThatSucceedsWithoutItsAnswerCallsTheAddressNeitherFreeNorTaken)
{
    for (const char *shapeless :
         {R"({"r":"s"})", R"({"r":"s","data":[]})", R"({"r":"s","data":{"isUserExists":"no"}})"}) {
        SCOPED_TRACE(shapeless);
        open(UIState::EmailSignUp);
        backend.respond("user/exists", {200, shapeless});
        fillIn("taken@example.org");
        EXPECT_EQ(driver.text("backendUnreachableWarning"), Unreachable::triedAgain());
        EXPECT_FALSE(driver.shows("emailCheck"));
        EXPECT_FALSE(canTap("signUpContinueButton"));

        // The page asks again by itself and only now learns that the address is taken.
        backend.reply("user/exists", {{"isUserExists", true}});
        EXPECT_TRUE(advanceUntil([this] { return driver.shows("emailExistsWarning"); }, 3.55));
        EXPECT_FALSE(driver.shows("backendUnreachableWarning"));
    }
}

TEST_F(SignUpTest, AnAnswerAboutAnEarlierAddressIsIgnored)
{
    open(UIState::EmailSignUp);
    backend.hold("user/exists");
    fillIn("free@example.org");
    typeAndSettle("authEmailInputField", "taken@example.org");
    backend.releaseOne("user/exists");

    EXPECT_FALSE(driver.shows("emailCheck"));
    EXPECT_FALSE(canTap("signUpContinueButton"));
}

TEST_F(SignUpTest, OnlyAnAcceptedSignUpGoesOn)
{
    open(UIState::EmailSignUp);
    fillIn("ann@example.org");
    // The sign-up stays open, so the second Enter arrives while the first request is unanswered
    // and must not create a second account.
    backend.hold("user/connect");
    driver.press("Return");
    driver.press("Return");
    settle();
    EXPECT_EQ(backend.count("user/connect"), 1);
    EXPECT_TRUE(driver.shows("loadingBoxAuthCanvas"));
    shot("email-waiting");

    backend.fail("user/connect");
    backend.release("user/connect");
    settle();
    EXPECT_TRUE(driver.shows("signUpWarning"));
    EXPECT_EQ(driver.text("authEmailInputField"), "ann@example.org");
    shot("email-refused");

    backend.reply("user/connect", {{"userId", "new"}, {"session", "new-session"}, {"username", ""}, {"name", ""}});
    tapAndSettle("signUpContinueButton");
    EXPECT_TRUE(canTap("authUsernameInputField"));
    // An ordinary address isn't verified, so no code is asked for.
    EXPECT_EQ(backend.count("email/request"), 0);
}

TEST_F(SignUpTest, ASchoolAddressIsVerifiedWithACode)
{
    open();
    tapAndSettle("onTapStudentSignUp");
    EXPECT_TRUE(driver.showsText("School Email Address"));
    shot("student");
    fillIn("ann@college.edu");
    tapAndSettle("signUpContinueButton");

    // Back from the code page and on again: the account was made the first time, so only a new
    // code is requested, which gives one user/connect and two email/request.
    tapAndSettle("onTapBackEmailVerificationPage");
    tapAndSettle("signUpContinueButton");
    EXPECT_EQ(backend.count("user/connect"), 1) << "the account exists already";
    EXPECT_EQ(backend.count("email/request"), 2);

    backend.fail("email/verify");
    // The fourth digit sends the code; no Enter is needed.
    typeAndSettle("emailVerificationInputField", "1111");
    EXPECT_EQ(backend.count("email/verify"), 1);
    EXPECT_TRUE(driver.shows("verifyEmailErrorWarning"));
    shot("school-code");

    backend.reply("email/verify", {});
    typeAndSettle("emailVerificationInputField", "2222");
    EXPECT_EQ(
        backend.lastBody("email/verify"),
        Json({{"authId", "ann@college.edu"}, {"emailCode", "2222"}, {"attemptId", NetworkAPIManager::attemptId()}}));
    EXPECT_TRUE(canTap("authUsernameInputField"));
}

// If the code can't be sent, its page is skipped and the player goes on to the profile instead of
// waiting there for a code that won't come.
TEST_F(SignUpTest, ACodeThatCannotBeSentIsNotAskedFor)
{
    open(UIState::StudentSignUp);
    backend.fail("email/request");
    fillIn("ann@college.edu");
    tapAndSettle("signUpContinueButton");
    EXPECT_TRUE(canTap("authUsernameInputField"));
}

// Walks one round trip through the pages, first with the buttons, then with Escape in place of
// each back button. onTapBackEmailSignUp appears twice because that page can be reached two ways:
// it leads to the first page after the student's button and to the sign-up page after the regular
// one.
TEST_F(SignUpTest, BackOrEscapeLeadsToWhereThePlayerCameFrom)
{
    for (const bool isEscape : {false, true}) {
        open();
        for (const QString name :
             {"onTapStudentSignUp", "onTapBackEmailSignUp", "onTapRegularSignUp", "onTapGoToEmailSignUpPage",
              "onTapBackEmailSignUp", "onTapBackSignUp", "onTapRegularLogin", "onTapGoToEmailLoginPage",
              "onTapForgotPassword", "onTapCloseForgotPasswordScreen", "onTapBackEmailLogin", "onTapSMSLogIn",
              "onTapBackSMSLogin", "onTapBackSignIn"}) {
            // The names starting with onTapBack or onTapClose are the ways back; the others are
            // tapped in both rounds.
            const bool isBack = name.startsWith("onTapBack") || name.startsWith("onTapClose");
            if (isEscape && isBack) {
                // The button has to be there first, or its absence after Escape would say nothing
                // about the key.
                ASSERT_TRUE(canTap(name)) << name.toStdString();
                driver.press("Escape");
                settle();
                EXPECT_FALSE(driver.shows(name)) << name.toStdString();
            } else {
                tapAndSettle(name);
            }
        }
        EXPECT_TRUE(canTap("onTapRegularSignUp")) << isEscape;
    }
}

TEST_F(SignUpTest, EnterRightAfterTheLastKeyWaitsForTheChecks)
{
    open(UIState::EmailSignUp);
    backend.hold("user/exists");
    type("authEmailInputField", "ann@example.org");
    type("authPasswordField", "12345678");
    driver.press("Return");
    // Time in which an Enter that didn't wait would have sent the sign-up.
    advance(0.5);
    EXPECT_EQ(backend.count("user/connect"), 0);
    backend.release("user/exists");
    settle();
    EXPECT_EQ(backend.count("user/connect"), 1);

    // Checks that leave the button grey leave Enter with nothing to do, also later. The start finds the account just
    // made, without a profile yet.
    backend.reply("user/get", {{"userId", "new"}, {"username", ""}, {"name", ""}});
    open(UIState::EmailSignUp);
    type("authEmailInputField", "bob@example.org");
    type("authPasswordField", "short");
    driver.press("Return");
    settle();
    // The password is valid now, but the earlier Enter must not come back to life: the count stays
    // at the 1 of the first half.
    typeAndSettle("authPasswordField", "long enough");
    EXPECT_EQ(backend.count("user/connect"), 1);
    EXPECT_TRUE(canTap("signUpContinueButton"));
}

TEST_F(SignUpTest, AnUnreachableBackendIsSaidSoAndAskedAgainOnceItAnswers)
{
    open(UIState::EmailSignUp);
    backend.drop("user/exists");
    fillIn("ann@example.org");
    EXPECT_TRUE(driver.shows("backendUnreachableWarning"));
    EXPECT_EQ(driver.text("backendUnreachableWarning"), Unreachable::triedAgain()) << "worded as on every page";
    EXPECT_FALSE(driver.shows("validEmailWarning") || driver.shows("emailExistsWarning"));
    EXPECT_FALSE(canTap("signUpContinueButton"));
    shot("email-unreachable");
    // The address check goes from no answer to a gateway's page, which is no answer either, so the
    // warning stays and the page keeps asking.
    backend.respond("user/exists", {.status = 502, .body = "<html>Bad gateway</html>"});
    advance(3);
    EXPECT_TRUE(driver.shows("backendUnreachableWarning"));
    backend.reply("user/exists", {{"isUserExists", false}});
    EXPECT_TRUE(advanceUntil([this] { return canTap("signUpContinueButton"); }, 7));
    EXPECT_FALSE(driver.shows("backendUnreachableWarning"));

    open(UIState::Contacts);
    tapAndSettle("onTapAddPhone");
    typeAndSettle("authPhoneInputField", "5550100");
    backend.drop("phone/set");
    // Adding a phone number follows the same rule: the request is lost once, repeated without a
    // tap, and the second one opens the code page.
    tapAndSettle("phoneNumberContinueButton");
    EXPECT_TRUE(driver.shows("backendUnreachableWarning"));
    EXPECT_EQ(driver.text("backendUnreachableWarning"), Unreachable::triedAgain());
    EXPECT_FALSE(driver.shows("codeNotSentWarning"));
    shot("phone-unreachable");
    backend.reply("phone/set", {});
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("authPhoneVerifyInputField"); }, 4));
    EXPECT_EQ(backend.count("phone/set"), 2);
}

TEST_F(SignUpTest, TheKeyboardAloneGetsThroughAndStaysOnThePage)
{
    open();
    // Tab and Enter on the first page and again on the next reach the e-mail sign-up without a
    // tap.
    for (const char *key : {"Tab", "Return"})
        driver.press(key);
    settle();
    for (const char *key : {"Tab", "Return"})
        driver.press(key);
    settle();

    QStringList focused;
    // Four steps for three stops, so the last shows that Tab wraps round within the page. The
    // continue button isn't among them while the fields are empty.
    for (int i = 0; i < 4; ++i) {
        focused << window.activeFocusItem()->objectName();
        driver.press("Tab");
    }
    EXPECT_THAT(focused,
                testing::ElementsAre("authEmailInputField", "authPasswordField", "onTapBackEmailSignUp",
                                     "authEmailInputField"));

    // The loop's last Tab moved the focus on to the password field. After the app loses and
    // regains the focus, that field must not have it.
    application.setFocus(false);
    application.setFocus(true);
    EXPECT_FALSE(driver.find("authPasswordField")->hasActiveFocus());
}

TEST_F(SignUpTest, APhoneNumberIsAddedFromTheContactsPage)
{
    open(UIState::Contacts);
    tapAndSettle("onTapAddPhone");
    EXPECT_FALSE(driver.shows("phoneWarning"));
    // An empty field is no mistake until something was typed and removed again.
    type("authPhoneInputField", "5");
    typeAndSettle("authPhoneInputField", "");
    EXPECT_TRUE(driver.shows("phoneWarning"));
    EXPECT_FALSE(canTap("phoneNumberContinueButton"));
    shot("phone");

    type("authPhoneInputField", "5550100");
    // The country code is changed after the number and still counts: 44 and 5550100 make
    // +445550100.
    type("authPhoneCountryCodeField", "44");
    tapAndSettle("phoneNumberContinueButton");
    EXPECT_EQ(driver.text("phoneVerificationDescription"), "Enter verification number sent to: \n+445550100");

    backend.fail("phone/verify");
    // One digit more than the four that the page sends, which must not lead to a second request.
    typeAndSettle("authPhoneVerifyInputField", "11112");
    EXPECT_EQ(backend.count("phone/verify"), 1);
    EXPECT_TRUE(driver.shows("verifyCodeWarning"));
    shot("phone-code");

    // A new code: the wrong one goes, and the page says that it was sent.
    tapAndSettle("onTapSendCodeAgain");
    EXPECT_EQ(backend.count("phone/set"), 2);
    EXPECT_EQ(Parser::getString(backend.lastBody("phone/set"), "phone"), "445550100");
    EXPECT_NE(Parser::getString(backend.lastBody("phone/set"), "requestId"),
              Parser::getString(backend.requests("phone/set").first().json, "requestId"))
        << "a new code is a new request";
    EXPECT_EQ(driver.text("authPhoneVerifyInputField"), "");
    EXPECT_FALSE(driver.shows("verifyCodeWarning"));
    EXPECT_EQ(driver.text("onTapSendCodeAgain"), "Code sent!");
    shot("phone-code-resent");
    // Emptying the field for the new code must not send anything to be verified.
    EXPECT_EQ(backend.count("phone/verify"), 1);

    backend.reply("phone/verify", {});
    typeAndSettle("authPhoneVerifyInputField", "2222");
    EXPECT_TRUE(canTap("onTapShowContacts"));
}

TEST_F(SignUpTest, ANumberThatCannotBeAddedStaysOnItsPage)
{
    open(UIState::Contacts);
    tapAndSettle("onTapAddPhone");
    typeAndSettle("authPhoneInputField", "call me maybe 🙂");
    EXPECT_TRUE(driver.shows("notANumberWarning"));
    EXPECT_FALSE(canTap("phoneNumberContinueButton"));

    const std::pair<const char *, const char *> refusals[] = {
        {"no code can be sent right now", "codeNotSentWarning"},
        {"the number belongs to another account", "numberTakenWarning"},
    };
    // The text of the refusal chooses the warning. In both cases the button stays usable, so the
    // player can try again, and the code page doesn't open.
    for (const auto &[error, warning] : refusals) {
        backend.fail("phone/set", error);
        // Brackets, spaces and dashes are accepted as part of a number, unlike the words above.
        typeAndSettle("authPhoneInputField", "(555) 010-0");
        tapAndSettle("phoneNumberContinueButton");
        EXPECT_TRUE(driver.shows(warning)) << error;
        EXPECT_TRUE(canTap("phoneNumberContinueButton")) << error;
        EXPECT_FALSE(driver.shows("authPhoneVerifyInputField")) << error;
    }
    shot("phone-taken");
}

} // namespace
