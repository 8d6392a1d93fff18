/*
 * Opens the player's own profile in a launched app, edits it by taps and typing, and checks what
 * the sheet shows against what is posted to user/set. The fixture leaves the profile open, so a
 * test that needs another stored record closes it, scripts user/get and opens it again, which
 * loads the record anew. Answers of the backend, the storage and the album are scripted before the
 * tap that asks for them. Time moves on through the advance calls, so a field's warning is read
 * after a short wait and not straight after typing.
 */
#include "core/auth/AuthenticationManager.h"
#include "core/config/Settings.h"
#include "support/app/AppTest.h"
#include "ui/text/NameRules.h"
#include "ui/text/Unreachable.h"

namespace {

struct OwnProfileTest : AppTest
{
    void SetUp() override
    {
        // The answer is built from the posted body, so a save comes back as the record it asked
        // for.
        backend.replyWith("user/set", [](const Json &body) { return user("me", body); });
        launch();
        // The friends sheet is up after launch and has to go before the profile is opened.
        tapAndSettle("friendsList/close");
        tapAndSettle("profileButton");
    }

    // Types the name, waits 0.6 seconds for the field to react, and reports whether the save
    // button could be tapped. It doesn't tap it, so several names can be tried in a row without a
    // save.
    bool canSaveAs(const QString &username)
    {
        type("renameUsernameInputField", username);
        advance(0.6);
        return bool(driver.canTap("profileSaveButton"));
    }

    /// Saves a picked photo, whose upload the storage meets as `storage` scripts it.
    void savePhoto(const std::function<void(const QString &storage)> &storage)
    {
        QImage photo(40, 40, QImage::Format_RGB32);
        photo.fill(Qt::red);
        phone.album.willPick(photo);
        backend.reply("content/new", {{"url", "https://bucket.example.org/a.jpg"}});
        // The upload goes to the bucket's own URL and not to a named endpoint, so the callback
        // gets that URL as the key to script. This has to happen before the taps below, which set
        // off the upload.
        storage(NetworkAPIManager::getUrlS3Bucket("contentugc"));
        tapAndSettle("onTapShowEditProfileGroup");
        tapAndSettle("onTapProfilePhoto");
        tapAndSettle("profileSaveButton");
    }
};

} // namespace

TEST_F(OwnProfileTest, TheUsernameIsSavedAsItWasChecked)
{
    shot("lobby-profile");
    tapAndSettle("onTapShowEditProfileGroup");
    // Each name breaks the rule in its own way: 16 characters, a dot in front, an underscore at
    // the end, two marks in a row, a space, and an accented letter.
    for (const char *malformed : {"sixteen_letters1", ".ada", "ada_", "a._da", "a da", "ánn"}) {
        EXPECT_FALSE(canSaveAs(QString::fromUtf8(malformed))) << malformed;
        EXPECT_EQ(driver.text("renameUsernameInputField/warning"), NameRules::username()) << "sign-up says it alike";
        EXPECT_EQ(driver.find("renameUsernameInputField/warning")->property("lineCount").toInt(), 1)
            << "the next title follows";
    }
    // Malformed names are turned down on the device, without asking the backend whether they are
    // taken.
    EXPECT_EQ(backend.count("user/exists"), 0);
    shot("lobby-profile-edit");

    // Shown as the backend keeps it: a capital İ stays one, not an i with a dot that passes for a–z.
    for (const auto &[typed, shown] : {std::pair{u"İpek"_qs, u"İpek"_qs}, {u"Ｈａｎａ"_qs, u"ｈａｎａ"_qs}}) {
        // Fullwidth letters are lower-cased but stay fullwidth, so they are still outside a–z and
        // can't be saved.
        EXPECT_FALSE(canSaveAs(typed)) << typed.toStdString();
        EXPECT_EQ(driver.text("renameUsernameInputField"), shown);
    }
    // U+212A lower-cases to the plain letter k, so this becomes "kate", which is all a–z. The
    // escape takes exactly four hex digits, so the "a" after it is a letter of its own.
    ASSERT_TRUE(canSaveAs(u"\u212Aate"_qs)) << "a Kelvin sign is saved as the k it is kept as";
    EXPECT_EQ(driver.text("renameUsernameInputField"), "kate");

    ASSERT_TRUE(canSaveAs("New.Me"));
    EXPECT_EQ(driver.text("renameUsernameInputField"), "new.me") << "shown as it will be saved";
    tapAndSettle("profileSaveButton");
    EXPECT_EQ(backend.lastBody("user/set")["username"], "new.me");
    EXPECT_EQ(driver.text("profileUsername"), "@new.me");
}

TEST_F(OwnProfileTest, AUsernameFromBeforeTheRuleIsSavedAsTheBackendKeepsIt)
{
    driver.press("Escape");
    advance(0.7);
    // Scripted while the sheet is closed, because the record is loaded when the sheet opens.
    backend.reply("user/get", user("me", {{"username", u"İsmail"_qs.toStdString()}}));
    tapAndSettle("profileButton");
    tapAndSettle("onTapShowEditProfileGroup");
    // Just the full name is edited. The loaded username holds a capital İ, which would block the
    // save if it were typed, but an untouched one must neither block it nor be lower-cased on the
    // way out.
    type("renameFullNameInputField", "Ismail K");
    advance(0.6);
    EXPECT_EQ(driver.text("renameUsernameInputField"), u"İsmail"_qs);
    tapAndSettle("profileSaveButton");
    EXPECT_EQ(backend.lastBody("user/set")["username"], u"İsmail"_qs.toStdString()) << "the key it has";
}

TEST_F(OwnProfileTest, ANameTypedLetterAndAccentApartShowsAndIsSavedWhole)
{
    tapAndSettle("onTapShowEditProfileGroup");
    // The typed e and U+0301 are two characters, the expected é is one, so seven become six.
    // QString compares code unit by code unit, so the check fails unless the field really composes
    // them.
    type("renameFullNameInputField", u"Ame\u0301lie"_qs);
    advance(0.6);
    EXPECT_EQ(driver.text("renameFullNameInputField"), u"Amélie"_qs);
    EXPECT_FALSE(driver.shows("renameFullNameInputField/warning")) << "nothing was taken out";
    tapAndSettle("profileSaveButton");
    EXPECT_EQ(backend.lastBody("user/set")["name"], u"Amélie"_qs.toStdString());
}

TEST_F(OwnProfileTest, ANameThatOthersCouldNotReadIsNotSavedAndARefusalIsSaid)
{
    tapAndSettle("onTapShowEditProfileGroup");
    // Spaces alone count as a name that can't be read, so the save is blocked with a warning of
    // its own.
    type("renameFullNameInputField", "   ");
    advance(0.6);
    EXPECT_FALSE(driver.canTap("profileSaveButton"));
    EXPECT_EQ(driver.text("renameFullNameInputField/warning"), NameRules::unreadableName());

    // Hidden characters are taken out as they come, so that none turns the name around in the field.
    for (const auto &[typed, kept] :
         {std::pair{"\u202eAda", "Ada"}, {"read\u200ber", "reader"}, {"\u2067Ada\u2069", "Ada"}, {"\u3164", ""}}) {
        // Going through a plain letter and an empty field makes each round start from nothing, so
        // the text left over comes from this input alone.
        type("renameFullNameInputField", "A");
        type("renameFullNameInputField", "");
        type("renameFullNameInputField", QString::fromUtf8(typed));
        advance(0.6);
        EXPECT_EQ(driver.text("renameFullNameInputField"), kept) << typed;
        EXPECT_EQ(driver.text("renameFullNameInputField/warning"), NameRules::hiddenCharacters()) << typed;
        if (QString(typed) == "\u202eAda")
            shot("lobby-profile-hidden-characters");
    }
    // The last round typed nothing but U+3164, which was taken out, so the field is empty and
    // there is no name to save.
    EXPECT_FALSE(driver.canTap("profileSaveButton"));

    // Said while the player types on, it goes once they replace the name with a clean one.
    type("renameFullNameInputField", "\u202eAda");
    driver.press("End");
    driver.press("s");
    advance(0.6);
    EXPECT_EQ(driver.text("renameFullNameInputField"), "Adas");
    EXPECT_EQ(driver.text("renameFullNameInputField/warning"), NameRules::hiddenCharacters());
    type("renameFullNameInputField", "Bea");
    advance(0.6);
    EXPECT_FALSE(driver.shows("renameFullNameInputField/warning"));

    backend.fail("user/set", "not a valid name");
    type("renameFullNameInputField", "A");
    type("renameFullNameInputField", "");
    // The emoji is a woman and a laptop held together by U+200D, itself an invisible character. It
    // must pass without the hidden-characters warning, or such emoji would fall apart.
    type("renameFullNameInputField", "Ada 👩‍💻");
    advance(0.6);
    EXPECT_FALSE(driver.shows("renameFullNameInputField/warning"));
    // The first save finds no backend, which the player is told along with the promise of another
    // try.
    backend.drop("user/set");
    tapAndSettle("profileSaveButton");
    EXPECT_EQ(driver.text("profileSaveWarning"), "Zib can’t be reached. We’ll try again as soon as it can.");
    backend.fail("user/set", "not a valid name");
    // The count includes the dropped request, so 2 means that the app has sent the save again by
    // itself, without a tap. The script was changed to a refusal before that, so the retry is the
    // one refused.
    ASSERT_TRUE(advanceUntil([this] { return backend.count("user/set") == 2; }, 3.55));
    advance(0.5);
    // The player reads a general message and not the backend's own words, and can tap save again.
    EXPECT_EQ(driver.text("profileSaveWarning"), "That could not be saved. Try again.");
    shot("lobby-profile-refused");
    EXPECT_TRUE(ok(driver.canTap("profileSaveButton")));
}

TEST_F(OwnProfileTest, ARenameAndAPhotoFromAnotherDeviceShowWhenTheProfileOpens)
{
    driver.press("Escape");
    advance(0.7);
    backend.reply("user/get", user("me", {{"name", "Alireza"}, {"urlPhoto", "http://127.0.0.1:1/new.jpg"}}));
    tapAndSettle("profileButton");
    EXPECT_EQ(driver.text("profileName"), "Hi Alireza!");
    // Compares the address handed to the image, so no picture has to load for the test to pass.
    EXPECT_EQ(driver.find("profileImage")->property("url").toString(), "http://127.0.0.1:1/new.jpg");
}

TEST_F(OwnProfileTest, ARenameAndAPhotoFromAnotherDeviceShowAtOnceWhileTheProfileIsOpen)
{
    // The record is pushed over the socket while the sheet stays open, so the change shows without
    // a reload.
    socket.receive("profile",
                   user("me", {{"name", "Alireza"}, {"username", "ali"}, {"urlPhoto", "http://127.0.0.1:1/a.jpg"}}));
    advance(0.5);
    EXPECT_EQ(driver.text("profileName"), "Hi Alireza!");
    EXPECT_EQ(driver.text("profileUsername"), "@ali");
    EXPECT_EQ(driver.find("profileImage")->property("url").toString(), "http://127.0.0.1:1/a.jpg");
    socket.receive("profile", user("someone-else"));
    advance(0.5);
    EXPECT_EQ(driver.text("profileName"), "Hi Alireza!") << "only the player's own record";
}

TEST_F(OwnProfileTest, AReloadAnsweredWithoutThePlayersRecordKeepsWhatItShows)
{
    driver.press("Escape");
    advance(0.7);
    const QString shown = "Hi " + me().name + "!";
    // An empty object, somebody else's record, a record with just an id, and one whose name is a
    // number. None of them may replace the name on show or the one that AuthenticationManager
    // holds.
    for (const Json &answer :
         {Json::object(), user("someone-else"), Json{{"userId", "me"}}, user("me", {{"name", 5}})}) {
        backend.reply("user/get", answer);
        tapAndSettle("profileButton");
        EXPECT_EQ(driver.text("profileName"), shown) << answer;
        EXPECT_EQ(AuthenticationManager::user().name, me().name);
        // Closing the sheet lets the next round open it again and so ask for the next answer.
        driver.press("Escape");
        advance(0.7);
    }
}

TEST_F(OwnProfileTest, TheNotificationsCaveatMovesNothing)
{
    // Without a device token the label gets its longer text. The rectangles are taken before the
    // tap, so a label that pushed its neighbours about would show as a difference.
    notifications.deviceToken.clear();
    const QRectF sounds = driver.rect("soundsToggle");
    const QRectF notice = driver.rect("notificationsToggle");
    tapAndSettle("notificationsToggle");
    EXPECT_TRUE(driver.showsText("Notifications (not on this device)"));
    EXPECT_EQ(driver.rect("soundsToggle"), sounds);
    EXPECT_EQ(driver.rect("notificationsToggle"), notice);
    shot("lobby-profile-no-notifications");
}

TEST_F(OwnProfileTest, AFailedUploadGivesTheEditorBack)
{
    savePhoto([this](const QString &storage) { backend.drop(storage); });
    // The record is posted once although the upload fails, and the picked photo stays in the
    // editor, so the player can save again without picking anew.
    EXPECT_EQ(backend.count("user/set"), 1);
    EXPECT_TRUE(driver.shows("pickedPhoto"));
    EXPECT_TRUE(ok(driver.canTap("profileSaveButton")));
}

// A storage that takes the photo and never answers is told as one that can't be reached, within the upload's deadline.
TEST_F(OwnProfileTest, AnUploadThatNeverEndsIsSaidWithinItsDeadline)
{
    savePhoto([this](const QString &storage) { backend.hold(storage); });
    // No warning after 14 seconds, but one after 15.5, counted on top of the time savePhoto takes
    // to settle. The two checks hold the deadline between them.
    advance(14);
    EXPECT_EQ(driver.text("profileSaveWarning"), "");
    advance(1.5);
    EXPECT_EQ(driver.text("profileSaveWarning"), Unreachable::triedAgain());
    EXPECT_TRUE(driver.shows("pickedPhoto"));
}

TEST_F(OwnProfileTest, APictureThatCantBeUsedIsSaidAndNotShown)
{
    phone.album.pickResult = PhotoAlbum::PickResult::Failed;
    tapAndSettle("onTapShowEditProfileGroup");
    tapAndSettle("onTapProfilePhoto");
    EXPECT_TRUE(driver.showsText(NameRules::unusablePicture()));
    EXPECT_FALSE(driver.shows("pickedPhoto"));
    shot("lobby-profile-unusable-picture");

    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    phone.album.willPick(photo);
    // A later pick that works must clear the message of the failed one within the same edit.
    tapAndSettle("onTapProfilePhoto");
    EXPECT_FALSE(driver.showsText(NameRules::unusablePicture()));
    EXPECT_TRUE(driver.shows("pickedPhoto"));
}

TEST_F(OwnProfileTest, TheSwitchesDoWhatTheySayAndAreKept)
{
    EXPECT_FALSE(driver.shows("soundsToggle"));
    tapAndSettle("invitesToggle");
    tapAndSettle("onTapHideProfile");
    // Invites have been switched off by the tap above, so a second later there must still be no
    // prompt for this one.
    socket.receive("invite", {{"state", "inviting"}, {"userId", "ada"}});
    advance(1);
    EXPECT_FALSE(driver.shows("userInvite"));

    const KeyValueStore nextRun(profile.path());
    EXPECT_FALSE(Settings::getIsInvitesOn());
}
