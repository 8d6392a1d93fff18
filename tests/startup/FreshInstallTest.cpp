/*
 * Runs the app as a process of its own against a running server and takes it through sign-up, a
 * password reset and a start with a prepared profile. The tests act as a user would, by tapping
 * and typing into named fields, and fetch the verification codes from the server. Progress is read
 * from the app's log, and the outcome from the server.
 */
#include "support/AppProcess.h"
#include "support/PreparedProfile.h"

namespace {

/// A real app in front of the real backend.
class FreshInstallTest : public testing::Test
{
protected:
    void start() { app.start({"--config", server.configPath(), "--speed", "3"}); }

    /// Types the code that the backend has sent to this address, once the field shows.
    testing::AssertionResult typeCode(const QString &field, const QString &address)
    {
        // Whatever code is on record for the address ends the wait, so an address that had one
        // earlier in the test would not be waited for.
        if (!app.wait(field) || !waitUntil([&] { return !server.lastCode(address).isEmpty(); }))
            return testing::AssertionFailure() << "no code came for " << address;
        return app.type(field, server.lastCode(address));
    }

    bool handsOver(int times)
    {
        // The log is counted over all starts in a test, so the second start asks for 2. The views
        // that cover the app must be gone too.
        return waitUntil([&] { return app.log().count("QuilloAuth Authenticated user:") == times; })
            && app.waitGone("authView") && app.waitGone("splashScreenCanvas");
    }

    // Members are destroyed in reverse order, so the app goes before the server it talks to.
    ServerProcess server;
    AppProcess app;
};

TEST_F(FreshInstallTest, AStudentSignsUpAndIsRememberedAtTheNextStart)
{
    const QString photo = server.dataDir() + "/me.png";
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(photo));
    QFile addressBook(server.dataDir() + "/contacts.vcf");
    ASSERT_TRUE(addressBook.open(QIODevice::WriteOnly));
    // The second card breaks off with bytes that are not UTF-8 and has no end; the first must
    // still be listed.
    addressBook.write("BEGIN:VCARD\nN:Smith;Mary\nTEL:5550123\nEND:VCARD\nBEGIN:VCARD\nN;\xff\xfe");
    addressBook.close();

    start();
    ASSERT_TRUE(app.tap("closeOnboarding"));
    ASSERT_TRUE(app.tap("onTapStudentSignUp"));
    // A tab moves on to the next field, so one call fills in address and password.
    ASSERT_TRUE(app.type("authEmailInputField", "ann@college.edu\tcorrect horse"));
    ASSERT_TRUE(app.tap("signUpContinueButton"));
    ASSERT_TRUE(typeCode("emailVerificationInputField", "ann@college.edu"));

    ASSERT_TRUE(app.type("authUsernameInputField", "Ann\tAnn 🦊 Lee\t21"));
    ASSERT_TRUE(app.tap("onTapProfilePhoto"));
    ASSERT_TRUE(app.type("picturePath", photo + '\n'));
    ASSERT_TRUE(waitUntil([&] { return app.log().contains("successfully setUser onPickImage"); }));
    app.shot("real-profile");
    ASSERT_TRUE(app.tap("profileContinueButton"));

    ASSERT_TRUE(app.tap("onTapAddPhone"));
    ASSERT_TRUE(app.type("authPhoneInputField", "5550100\n"));
    // The number was typed as 5550100, but the code goes to 15550100, with the country's digit in
    // front.
    ASSERT_TRUE(typeCode("authPhoneVerifyInputField", "15550100"));
    ASSERT_TRUE(app.wait("onTapAddPhone", "Phone number added"));
    ASSERT_TRUE(app.tap("onTapShowContacts"));
    ASSERT_TRUE(app.wait("contactName", "Mary Smith"));
    app.shot("real-contacts");
    ASSERT_TRUE(app.tap("onTapSkipContacts"));

    ASSERT_TRUE(app.tap("onTapCameraAndMicrophonePermission"));
    ASSERT_TRUE(app.tap("nextButton"));
    ASSERT_TRUE(handsOver(1));
    app.shot("real-signed-in");

    // Asked as another user, so this shows what the server stored and lets others find, not what
    // the app holds.
    const Json ann = server.call(server.createAccount("bob"), "users/get", {{"search", "ann"}})["data"]["users"][0];
    EXPECT_EQ(ann["name"], "Ann 🦊 Lee");
    EXPECT_EQ(server.http("GET", ann["urlPhoto"]).status, 200);

    ASSERT_EQ(app.quit(), 0);
    start();
    // No field is filled in and nothing is tapped this time; only what the first run saved can
    // sign her in.
    EXPECT_TRUE(handsOver(2));
    EXPECT_FALSE(app.log().contains("correct horse"));
}

TEST_F(FreshInstallTest, AStaleSessionAForgottenPasswordAndANewOne)
{
    ServerProcess::Account ann = server.createAccount("ann");
    // Replaced before the profile is written, so the app starts with a session that the server
    // does not know and has to offer the login pages.
    ann.session = "stale";
    prepareProfile(app.profile(), ann);

    start();
    for (const char *name : {"onTapRegularLogin", "onTapGoToEmailLoginPage", "onTapForgotPassword"})
        ASSERT_TRUE(app.tap(name));
    ASSERT_TRUE(app.type("forgotPasswordEmailInputField", ann.email + '\n'));
    ASSERT_TRUE(typeCode("forgotPasswordCodeInputField", ann.email));
    ASSERT_TRUE(app.type("forgotPasswordNewPasswordInputField", "battery staple\n"));
    ASSERT_TRUE(app.type("usernameLoginInputField", ann.email + "\nbattery staple\n"));
    // One log line in all: the stale session must not have counted as signed in, only the login
    // with the new password.
    EXPECT_TRUE(handsOver(1));
}

TEST_F(FreshInstallTest, APreparedProfileNeedsNoTap)
{
    prepareProfile(app.profile(), server.createAccount("ann"));
    start();
    EXPECT_TRUE(handsOver(1));
}

} // namespace
