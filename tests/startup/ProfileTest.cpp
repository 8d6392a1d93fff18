/*
 * Fills in the profile page and checks what it accepts, what it warns of and what it sends. The
 * username is checked through user/exists, the fields are saved through user/set, and a photo goes
 * from the album through content/new and the storage before its address is saved through user/set
 * as well. The fixture opens the page for a known player and fillIn makes it valid, so a test has
 * to spoil just the part it is about. Holding and releasing requests sets the order of the
 * answers, which shows that late ones don't override the player's latest input.
 */
#include "core/auth/AuthenticationManager.h"
#include "startup/StartupTest.h"
#include "ui/text/NameRules.h"
#include "ui/text/Unreachable.h"

namespace {

class ProfileTest : public StartupTest
{
protected:
    void SetUp() override
    {
        open(UIState::Profile);
        holdUser(me());
    }

    // Makes the whole page valid again, whatever stood in the fields. The values sit near the
    // rules: the username has a capital that the page lowers, the name has outer spaces that it
    // keeps, and 13 is accepted where 12 is refused.
    void fillIn(const QString &name = " Ann Lee ")
    {
        type("authUsernameInputField", "Ann");
        type("authFullNameInputField", name);
        typeAndSettle("authAgeInputField", "13");
    }
};

TEST_F(ProfileTest, EveryFieldMustBeRight)
{
    shot("profile-empty");
    // A null warning means that the button goes grey without a word: an empty age is unfinished,
    // not wrong. Spaces alone and a lone zero-width space (U+200B) both leave no readable name,
    // but get different warnings.
    const std::tuple<const char *, const char *, const char *> wrong[] = {
        {"authUsernameInputField", "ann lee", "usernameFormWarning"},
        {"authUsernameInputField", "<b>ann</b>", "usernameFormWarning"},
        {"authUsernameInputField", "cleo🎓", "usernameFormWarning"},
        {"authUsernameInputField", "sixteen.letters1", "usernameFormWarning"},
        {"authUsernameInputField", "ánn", "usernameFormWarning"},
        {"authFullNameInputField", "   ", "fullNameWarning"},
        {"authFullNameInputField", "\u200b", "fullNameHiddenWarning"},
        {"authAgeInputField", "12", "ageWarning"},
        {"authAgeInputField", "", nullptr},
        {"authAgeInputField", "twenty", "ageNumberWarning"},
        {"authAgeInputField", "1😀", "ageNumberWarning"},
        {"authAgeInputField", "999999", "ageNumberWarning"},
    };
    QHash<QString, QString> said;
    for (const auto &[field, text, warning] : wrong) {
        // Puts right what the previous round spoiled, so a grey button is due to the one field
        // typed below.
        fillIn();
        EXPECT_EQ(driver.text("authUsernameInputField"), "ann") << "shown as it will be saved";
        EXPECT_TRUE(canTap("profileContinueButton"));
        typeAndSettle(field, text);
        EXPECT_FALSE(canTap("profileContinueButton")) << text;
        EXPECT_TRUE(!warning || driver.shows(warning)) << text;
        if (warning) {
            said[warning] = driver.text(warning);
            // The next field follows at once.
            EXPECT_EQ(driver.find(warning)->property("lineCount").toInt(), 1) << warning;
        }
        // Turned into a QString because comparing two plain C strings would compare their
        // addresses. A wrong age must neither earn the check mark nor count as the toggle being
        // set.
        if (QString(field) == "authAgeInputField") {
            EXPECT_FALSE(driver.shows("ageCheck") || driver.find("checkToggleAge")->property("active").toBool())
                << text;
        }
    }

    // Lowering the case reaches beyond ASCII: the Kelvin sign U+212A becomes a plain k, while the
    // dotted capital İ stays as typed.
    for (const auto &[typed, shown] : {std::pair{u"İpek"_qs, u"İpek"_qs}, {u"\u212Aate"_qs, u"kate"_qs}}) {
        typeAndSettle("authUsernameInputField", typed);
        EXPECT_EQ(driver.text("authUsernameInputField"), shown) << "shown as it will be saved";
    }

    EXPECT_EQ(said["usernameFormWarning"], NameRules::username()) << "the profile's editor says it alike";
    EXPECT_EQ(said["fullNameWarning"], NameRules::unreadableName());

    // The age field still holds 999999 from the last round. Once it is emptied, the toggle can be
    // tapped and answers for the age alone; a second tap takes that back.
    EXPECT_FALSE(canTap("checkToggleAge")) << "the toggle must not overrule a typed age";
    type("authAgeInputField", "");
    tap("checkToggleAge");
    EXPECT_TRUE(canTap("profileContinueButton"));
    tap("checkToggleAge");
    EXPECT_FALSE(canTap("profileContinueButton"));
}

TEST_F(ProfileTest, HiddenCharactersAreTakenOutOfANameAsTheyComeAndThatIsSaid)
{
    // Kept, the first would turn the rest of the name around in the field.
    for (const auto &[typed, kept] : {std::pair{"\u202eAnn Lee", "Ann Lee"}, {"Ann\u200b Lee", "Ann Lee"}}) {
        // Leaves the name empty, so that what the field shows comes from the text typed next.
        fillIn("");
        typeAndSettle("authFullNameInputField", QString::fromUtf8(typed));
        EXPECT_EQ(driver.text("authFullNameInputField"), kept);
        EXPECT_EQ(driver.text("fullNameHiddenWarning"), NameRules::hiddenCharacters());
        // Taking the characters out is enough: the warning informs and doesn't block the button.
        EXPECT_TRUE(canTap("profileContinueButton"));
    }
    shot("profile-hidden-characters");

    // Said while the player types on, it goes once they replace the name with a clean one.
    driver.press("End");
    // A key press adds to the text at the cursor, where type would replace it; this is the player
    // typing on.
    driver.press("s");
    settle();
    EXPECT_EQ(driver.text("authFullNameInputField"), "Ann Lees");
    EXPECT_TRUE(driver.shows("fullNameHiddenWarning"));
    typeAndSettle("authFullNameInputField", "Bea Lee");
    EXPECT_FALSE(driver.shows("fullNameHiddenWarning"));
}

// An e followed by U+0308 becomes ë, and an e with U+0302 and U+0303 becomes the single letter ễ,
// so 13 code units shrink to 10. This must not be taken for the removal of hidden characters,
// though the text changed here too.
TEST_F(ProfileTest, ANameTypedLetterAndAccentApartShowsAndIsSavedWhole)
{
    fillIn(u"Zoe\u0308 Nguye\u0302\u0303n"_qs);
    EXPECT_EQ(driver.text("authFullNameInputField"), u"Zoë Nguyễn"_qs);
    EXPECT_FALSE(driver.shows("fullNameHiddenWarning")) << "nothing was taken out";
    tapAndSettle("profileContinueButton");
    EXPECT_EQ(Parser::getString(backend.lastBody("user/set"), "name"), u"Zoë Nguyễn"_qs);
}

TEST_F(ProfileTest, APlayerQuickerThanTheSlideKeepsTheFieldThatTheyChose)
{
    // Leaving and coming back makes the page slide in, and the field can be tapped before the
    // slide ends.
    auth().setUIState(UIState::Contacts);
    settle();
    auth().setUIState(UIState::Profile);
    ASSERT_TRUE(advanceUntil([&] { return canTap("authAgeInputField"); }, 0.5));
    type("authAgeInputField", "2");
    settle();
    // Typed after the slide. If its end moved the focus to another field, the 1 would land there
    // and the age would stay 2.
    driver.press("1");
    EXPECT_EQ(window.activeFocusItem()->objectName(), "authAgeInputField");
    EXPECT_EQ(driver.text("authAgeInputField"), "21");
}

TEST_F(ProfileTest, OnlyTheAnswerForTheCurrentUsernameCounts)
{
    backend.hold("user/exists");
    fillIn();
    EXPECT_EQ(backend.lastBody("user/exists"), Json({{"username", "ann"}}));
    typeAndSettle("authUsernameInputField", "bob");
    // Lets out the older answer, the one about ann. The field says bob by now, so it must not
    // enable the button.
    backend.releaseOne("user/exists");
    EXPECT_FALSE(canTap("profileContinueButton"));

    // Scripted while the question about bob is still held, so its release brings this answer.
    backend.reply("user/exists", {{"isUserExists", true}});
    backend.release("user/exists");
    // Too young as well, so that the picture shows both warnings.
    typeAndSettle("authAgeInputField", "9");
    EXPECT_TRUE(driver.shows("usernameWarning"));
    shot("profile-warnings");
}

TEST_F(ProfileTest, TheUsernameIsCheckedOnceTheBackendAnswersAndEnterWaitsForTheCheck)
{
    backend.drop("user/exists");
    fillIn();
    EXPECT_TRUE(driver.shows("backendUnreachableWarning"));
    EXPECT_EQ(driver.text("backendUnreachableWarning"), Unreachable::triedAgain()) << "worded as on every page";
    EXPECT_FALSE(driver.shows("usernameWarning"));
    backend.reply("user/exists", {{"isUserExists", false}});
    EXPECT_TRUE(advanceUntil([this] { return canTap("profileContinueButton"); }, 4));
    EXPECT_FALSE(driver.shows("backendUnreachableWarning"));

    // Enter is pressed while the check of ann2 is open. The page has to remember it: nothing is
    // saved during the wait, and the release alone sends the save, without another key.
    backend.hold("user/exists");
    type("authUsernameInputField", "ann2");
    type("authAgeInputField", "14");
    driver.press("Return");
    advance(0.5);
    EXPECT_EQ(backend.count("user/set"), 0);
    backend.release("user/exists");
    settle();
    EXPECT_EQ(Parser::getString(backend.lastBody("user/set"), "username"), "ann2");
}

TEST_F(ProfileTest, TheSaveSendsWhatWasTyped)
{
    fillIn(" <b>שלום</b> 😀 ");
    // Set after the typing and just before the save, which stamps the age with the current time:
    // 1,700,000,000.120 s is 22:13:20.12 on 14 November 2023, written with seven decimals.
    Clock::instance()->setEpochMs(1'700'000'000'120);
    tapAndSettle("profileContinueButton");

    const Json expected{{"userId", "me"},
                        {"username", "ann"},
                        {"age", "13"},
                        {"ageTimeStamp", "2023-11-14T22:13:20.1200000Z"},
                        {"name", " <b>שלום</b> 😀 "}};
    EXPECT_EQ(backend.lastBody("user/set"), expected);
    EXPECT_EQ(auth().username(), "ann");
    EXPECT_TRUE(canTap("onTapShowContacts"));
}

// The page doesn't wait for the save: the player moves on to the contacts and past them while it
// is open. When it fails they are brought back, with their input still in the fields.
TEST_F(ProfileTest, AFailedSaveComesBackWithWhatWasTypedHoweverLate)
{
    phone.permissions.grantAll();
    backend.hold("user/set");
    fillIn();
    tapAndSettle("profileContinueButton");
    tapAndSettle("onTapSkipContacts");
    EXPECT_FALSE(canTap("nextButton"));

    // Dropped before the release, so the held save ends without an answer.
    backend.drop("user/set");
    backend.release("user/set");
    settle();
    EXPECT_TRUE(driver.shows("saveUnreachableWarning"));
    EXPECT_FALSE(driver.shows("saveWarning"));
    EXPECT_EQ(driver.text("authFullNameInputField"), " Ann Lee ");
    EXPECT_TRUE(canTap("profileContinueButton"));
    shot("profile-not-saved");

    // It is tried again by itself; only a refusal asks the player to look at what they typed.
    backend.fail("user/set");
    // Two saves: the lost one and the page's own retry, which is now refused and so changes the
    // warning.
    ASSERT_TRUE(advanceUntil([&] { return backend.count("user/set") == 2; }, 3.55));
    settle();
    EXPECT_TRUE(driver.shows("saveWarning"));
    EXPECT_FALSE(driver.shows("saveUnreachableWarning"));

    // Another player took the name since it was checked.
    backend.fail("user/set", "the username is taken");
    // The text of the refusal picks the warning: this one points at the username and takes its
    // check mark away, while the plain refusal above gave the general one.
    tapAndSettle("profileContinueButton");
    settle();
    EXPECT_TRUE(driver.shows("usernameWarning"));
    EXPECT_FALSE(driver.shows("saveWarning") || driver.shows("usernameCheck"));
}

TEST_F(ProfileTest, ASessionEndedElsewhereBeforeTheProfileIsSavedLeadsBackToTheFirstPageAndSaysWhy)
{
    // The account exists, but a password reset on another device ended this session before its first save.
    phone.permissions.grantAll();
    // This refusal isn't about the input, so it ends the session instead of showing a warning on
    // the page.
    backend.fail("user/set", "not signed in");
    fillIn();
    tapAndSettle("profileContinueButton");
    settle();
    EXPECT_FALSE(driver.shows("saveWarning")) << "the player's name is not at fault";
    EXPECT_FALSE(AuthenticationManager::isUserSession());
    passSplash();
    EXPECT_TRUE(canTap("onTapRegularLogin"));
    EXPECT_TRUE(driver.shows("sessionEndedNotice"));
    const int saves = backend.count("user/set");
    // A save that went on being retried without a session would show up in the count.
    advance(30);
    EXPECT_EQ(backend.count("user/set"), saves);
}

TEST_F(ProfileTest, APickedPhotoShowsAtOnceAndIsUploaded)
{
    tapAndSettle("onTapProfilePhoto");
    EXPECT_FALSE(driver.shows("photoWarning")) << "a cancel is no failure";
    // A failure of the album warns but, like a cancel, uploads nothing.
    phone.album.pickResult = PhotoAlbum::PickResult::Failed;
    tapAndSettle("onTapProfilePhoto");
    EXPECT_TRUE(driver.shows("photoWarning"));
    EXPECT_EQ(backend.count("content/new"), 0);

    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::green);
    phone.album.willPick(photo);
    // With the upload held, the picture on the page can't have come from the backend's answer.
    backend.hold("content/new");
    tapAndSettle("onTapProfilePhoto");
    EXPECT_EQ(driver.find("profileImage")->property("image").value<QImage>(), photo);

    backend.reply("content/new", {{"url", "https://photos.example.org/1.jpg"}});
    backend.release("content/new");
    settle();
    EXPECT_EQ(backend.lastBody("user/set"), Json({{"urlPhoto", "https://photos.example.org/1.jpg"}}));
    EXPECT_EQ(phone.album.pickScales.last(), 0.5);

    // The backend goes away, and the next picture shows but can't be saved: the page says so, and sends it later.
    QImage second(40, 40, QImage::Format_RGB32);
    second.fill(Qt::blue);
    phone.album.willPick(second);
    backend.drop("content/new");
    tapAndSettle("onTapProfilePhoto");
    EXPECT_EQ(driver.find("profileImage")->property("image").value<QImage>(), second);
    EXPECT_TRUE(driver.shows("photoUnreachableWarning"));
    EXPECT_FALSE(driver.shows("photoWarning"));
    shot("photo-not-saved");

    backend.reply("content/new", {{"url", "https://photos.example.org/2.jpg"}});
    // Three in all: the first photo, the second one's lost request and its retry.
    ASSERT_TRUE(advanceUntil([this] { return backend.count("content/new") == 3; }, 3.55));
    settle();
    EXPECT_EQ(backend.lastBody("user/set"), Json({{"urlPhoto", "https://photos.example.org/2.jpg"}}));
    EXPECT_FALSE(driver.shows("photoUnreachableWarning"));
}

// The player picks a second photo while the first still uploads: the page shows the second, and the profile keeps it
// whichever upload ends first.
TEST_F(ProfileTest, ThePhotoPickedLastIsTheOneSavedWhicheverUploadEndsFirst)
{
    const QString storage = "https://contentugc.storage.test/";
    int reserved = 0;
    // Numbers the addresses in the order they are asked for: the first photo gets 1.jpg, the
    // second 2.jpg.
    backend.replyWith("content/new", [&](const Json &) {
        return Json{{"url", QString("https://photos.example.org/%1.jpg").arg(++reserved)}};
    });
    QImage first(40, 40, QImage::Format_RGB32);
    first.fill(Qt::green);
    QImage second = first;
    // Copies of a QImage share their pixels until one is changed; the fill detaches this one and
    // the first stays green.
    second.fill(Qt::blue);

    // Holds the uploads themselves and not content/new, so both photos get their addresses before
    // either upload ends.
    backend.hold(storage);
    phone.album.willPick(first);
    tapAndSettle("onTapProfilePhoto");
    phone.album.willPick(second);
    tapAndSettle("onTapProfilePhoto");
    // Index 1 is the second upload, which therefore ends before the first. The late end of the
    // first must not put 1.jpg into the profile.
    backend.releaseOne(storage, 1);
    settle();
    backend.release(storage);
    settle();

    EXPECT_EQ(driver.find("profileImage")->property("image").value<QImage>(), second);
    EXPECT_EQ(backend.lastBody("user/set"), Json({{"urlPhoto", "https://photos.example.org/2.jpg"}}));
    EXPECT_FALSE(driver.shows("photoWarning"));
    EXPECT_FALSE(driver.shows("photoUnreachableWarning"));
}

// One player leaves a name, an age and a password behind, then signs out. The pages must come back
// empty, and emptying the password must not count as typing a short one, which would warn.
TEST_F(ProfileTest, TheNextPlayerFindsThePagesBlank)
{
    phone.permissions.grantAll();
    fillIn();
    auth().setUIState(UIState::EmailSignUp);
    settle();
    type("authPasswordField", "12345678");
    auth().setUIState(UIState::Authenticated);
    advance(3);
    auth().onTapSignOut();
    passSplash();

    tapAndSettle("onTapStudentSignUp");
    EXPECT_EQ(driver.text("authPasswordField"), "");
    EXPECT_FALSE(driver.shows("passwordWarning"));
    auth().setUIState(UIState::Profile);
    settle();
    EXPECT_EQ(driver.text("authFullNameInputField"), "");
    EXPECT_FALSE(driver.shows("ageCheck")) << "the last player's age still counts";
}

} // namespace
