/*
 * Drives the desktop versions of the phone's services through the real dialog and files in the
 * test's profile folder. Most of it concerns the picture picker: a test opens it, types a path or
 * taps, and the answer arrives in `picked`, while `answers` gathers the answers of successive
 * pickers in the order they came. Pictures are decoded on another thread, so tests wait for an
 * answer instead of reading it at once. The rest covers remembered permissions, saving videos, the
 * address book, sharing and the SMS address.
 */
#include "platform/phone/desktop/DesktopPhone.h"
#include "platform/engine/Pictures.h"

#include "support/HeldPictureThreads.h"
#include "support/SceneTest.h"
#include "support/phone/FakePhone.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

// Stands in for the system's SMS app: while it lives, `sms` links opened through QDesktopServices
// come to `open` instead of leaving the process.
class SmsApp : public QObject
{
    Q_OBJECT

public:
    SmsApp() { QDesktopServices::setUrlHandler("sms", this, "open"); }
    ~SmsApp() override { QDesktopServices::unsetUrlHandler("sms"); }
    // Called by its name in a string, so it must stay invokable. The address is kept in encoded
    // form, because the escapes are what the test is about.
    Q_INVOKABLE void open(const QUrl &url) { address = url.toEncoded(); }

    QByteArray address;
};

class DesktopPhoneTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // The picture dialog and the clipboard notice need these screens on the scene, so they're
        // loaded before a test asks for either.
        load("import Zib.DesktopScreens\nDesktopScreens {}");
        frames();
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(profile.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void openPicker()
    {
        // Emptied for each picker, so that `choose` waits for the new answer and not the last one.
        picked.reset();
        phone.album.pickImage(0.5, {&owner, [this](PhotoAlbum::PickResult result, const QImage &image) {
                                        picked = {result, image.size()};
                                        answers += picked;
                                    }});
        advance(0.5);
    }

    /// Types the path into the open picker, and waits for its answer: the picture is read on another thread.
    void choose(const QString &path)
    {
        // The line end stands for the Enter key, which submits the path.
        type("picturePath", path + '\n');
        EXPECT_TRUE(waitUntil([&] { return picked.has_value(); })) << path;
    }

    DesktopPhone phone{profile.filePath("contacts.vcf")};
    std::optional<std::pair<PhotoAlbum::PickResult, QSize>> picked;
    // Unlike `picked`, this is not cleared when a picker opens, so it also shows answers that came
    // late or in the wrong order.
    QList<std::optional<std::pair<PhotoAlbum::PickResult, QSize>>> answers;
};

TEST_F(DesktopPhoneTest, APermissionIsGrantedByAskingAndRemembered)
{
    EXPECT_FALSE(phone.permissions.isGranted(Permission::Camera));
    phone.permissions.request(Permission::Camera);

    const KeyValueStore nextRun(profile.path());
    // New objects are asked, not `phone.permissions`, so the grant must have been stored outside
    // the object that made it. Granting one permission leaves the other as it was.
    EXPECT_TRUE(RememberedPermissions().isGranted(Permission::Camera));
    EXPECT_FALSE(RememberedPermissions().isGranted(Permission::Microphone));
}

TEST_F(DesktopPhoneTest, ThePickerAnswersWithAScaledPictureOrSaysWhyNot)
{
    using enum PhotoAlbum::PickResult;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QDir(profile.path()).mkpath("Holiday");
    // The space and the `#` matter: in a URL that isn't escaped, `#` would begin a fragment and
    // cut the file name short.
    photo.save(profile.filePath("me #1.jpg"));
    write("notes.txt", "not a picture");

    openPicker();
    type("picturePath", profile.filePath("Holday\n"));
    EXPECT_FALSE(picked) << "a wrong folder closed the dialog";
    EXPECT_TRUE(driver.showsText("There’s no folder or picture there."));
    shot("picture-dialog-wrong-folder");
    type("picturePath", profile.filePath("Holiday\n"));
    EXPECT_TRUE(driver.showsText("No pictures here"));
    EXPECT_FALSE(driver.showsText("There’s no folder or picture there."));
    tap("parentFolder");
    frames(2);
    shot("picture-dialog");
    EXPECT_FALSE(driver.shows("notes.txt"));
    tap("me #1.jpg");
    ASSERT_TRUE(waitUntil([&] { return picked.has_value(); }));
    // The picker was opened with a scale of 0.5, so 400 by 300 becomes 200 by 150.
    EXPECT_EQ(picked, std::pair(Selected, QSize(200, 150)));

    openPicker();
    // A bare name, which the dialog has to resolve against a folder of its own. A path it couldn't
    // find would leave it open and `choose` would time out.
    choose("notes.txt");
    EXPECT_EQ(picked, std::pair(Failed, QSize(0, 0)));

    // A photo copied only in part would show grey below the cut.
    QFile whole(profile.filePath("me #1.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // Keeps the first two thirds of the file: the header still gives a valid size, but the
    // picture's data ends early.
    write("cut.jpg", whole.readAll().chopped(whole.size() / 3));
    openPicker();
    choose("cut.jpg");
    EXPECT_EQ(picked, std::pair(Failed, QSize(0, 0)));

    openPicker();
    tap("pictureDialog/cancel");
    EXPECT_EQ(picked, std::pair(Cancelled, QSize(0, 0)));
}

// The dialog's thumbnails are read as the picture chosen is: what could not be used shows as no picture, not grey.
TEST_F(DesktopPhoneTest, AThumbnailShowsOnlyAPictureThatCanBeUsed)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(profile.filePath("whole #1.jpg")));
    QFile whole(profile.filePath("whole #1.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    write("cut.jpg", whole.readAll().chopped(whole.size() / 3));
    write("empty.png", {});

    openPicker();
    type("picturePath", profile.path() + '\n');
    // Tells three states apart: empty while the thumbnail is missing or still loading, true when
    // it's ready and has a width, false when it's ready with none. The image is found by its
    // `autoTransform` property, since the cell gives it no name here; 1 is the value of
    // `Image.Ready` in QML.
    const auto showsThumbnail = [&](const QString &name) {
        QQuickItem *cell = driver.find(name);
        const QList<QQuickItem *> items = cell ? cell->findChildren<QQuickItem *>() : QList<QQuickItem *>();
        const auto image = std::find_if(items.begin(), items.end(),
                                        [](QQuickItem *item) { return item->property("autoTransform").isValid(); });
        constexpr int ready = 1;
        if (image == items.end() || (*image)->property("status").toInt() != ready)
            return std::optional<bool>();
        return std::optional((*image)->implicitWidth() > 0);
    };
    // An empty optional equals neither true nor false, so the wait goes on until the thumbnail is
    // ready, even where no picture is expected.
    for (const auto &[name, isShown] :
         {std::pair("whole #1.jpg", true), std::pair("cut.jpg", false), std::pair("empty.png", false)})
        EXPECT_TRUE(waitUntil([&] { return showsThumbnail(name) == isShown; })) << name;
    shot("picture-dialog-thumbnails");
    tap("pictureDialog/cancel");
}

TEST_F(DesktopPhoneTest, ThePictureDialogHasTheKeyboardFromItsFirstShowing)
{
    openPicker();
    EXPECT_TRUE(ok(driver.press("Escape")));
    EXPECT_EQ(picked, std::pair(PhotoAlbum::PickResult::Cancelled, QSize(0, 0)));
}

TEST_F(DesktopPhoneTest, ACameraSizedPhotoIsReadAtTheSizeAskedForAndNoLargerThanShown)
{
    // 48 megapixels: more, decoded whole, than a reader may allocate.
    QImage photo(8000, 6000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(profile.filePath("camera.jpg"), nullptr, 10));
    // Frees the large bitmap before the picker reads the file.
    photo = {};

    openPicker();
    choose(profile.filePath("camera.jpg"));
    // Half the size would be 4000 by 3000. The limit for showing is lower: 6000 comes down to
    // 1000, and 8000 divided by the same 6 is 1333.3, which is taken up to 1334.
    EXPECT_EQ(picked, std::pair(PhotoAlbum::PickResult::Selected, QSize(1334, 1000)));
}

// A large picture takes a second to decode: the app's own thread goes on meanwhile, and a picture chosen after it is
// what the player gets, whichever is ready first.
TEST_F(DesktopPhoneTest, APictureIsReadAwayFromTheAppsThreadAndTheLastOneChosenWins)
{
    using enum PhotoAlbum::PickResult;
    for (const auto &[name, size] :
         {std::pair("first.png", QSize(1600, 1200)), std::pair("second.png", QSize(800, 600))}) {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(photo.save(profile.filePath(name)));
    }

    // Holds the decoding back until `release`, so the order of events below doesn't depend on how
    // fast a picture is read.
    HeldPictureThreads threads;
    openPicker();
    type("picturePath", profile.filePath("first.png\n"));
    frames(3);
    EXPECT_FALSE(picked) << "the picture was read on the app's own thread";
    openPicker();
    type("picturePath", profile.filePath("second.png\n"));
    // The third picker is cancelled while both pictures are held. Its answer comes first, and it
    // must not call off the second picture, which was already chosen.
    openPicker();
    tap("pictureDialog/cancel");
    threads.release();
    EXPECT_TRUE(waitUntil([&] { return answers.size() >= 2; }));
    // Leaves time for an answer from the first picture to turn up; it would be 800 by 600 and make
    // a third entry.
    frames(3);
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(Cancelled, QSize(0, 0)), std::pair(Selected, QSize(400, 300))));
}

TEST_F(DesktopPhoneTest, SavingNeverOverwritesAndReportsFailure)
{
    write("take.mp4", "video");
    FolderAlbum album(profile.path());
    QList<bool> reports;
    const auto save = [&](const QString &file, const QString &albumName) {
        album.saveVideo(profile.filePath(file), albumName, "zib_",
                        {&owner, [&](bool isSaved, const QString &) { reports += isSaved; }});
    };
    // The same video is saved twice to the same album, and must end up as two files. Then come a
    // source that doesn't exist and an album whose parent is a file, so its folder can't be made.
    save("take.mp4", "Zib");
    save("take.mp4", "Zib");
    save("missing.mp4", "Zib");
    save("take.mp4", "take.mp4/Zib");
    frames();

    EXPECT_THAT(reports, testing::ElementsAre(true, true, false, false));
    EXPECT_EQ(QDir(profile.filePath("Zib")).entryList({"zib_*.mp4"}).size(), 2);
}

TEST_F(DesktopPhoneTest, AMissingAddressBookIsNotAnEmptyOne)
{
    using enum AddressBook::Status;
    const auto read = [&] {
        // The -1 can't come from a list's size, so an answer that never arrived differs from both
        // expected ones.
        std::pair<AddressBook::Status, int> answer{NotDetermined, -1};
        phone.addressBook.read({&owner, [&](AddressBook::Status status, const QList<AddressBook::Entry> &entries) {
                                    answer = {status, entries.size()};
                                }});
        frames();
        return answer;
    };
    EXPECT_EQ(phone.addressBook.status(), NotDetermined);
    // With no file the status is Restricted, not Authorized with an empty list.
    EXPECT_EQ(read(), std::pair(Restricted, 0));
    write("contacts.vcf", "BEGIN:VCARD\nFN:Ana\nEND:VCARD\n");
    EXPECT_EQ(read(), std::pair(Authorized, 1));
}

TEST_F(DesktopPhoneTest, SharingCopiesAndSaysSo)
{
    phone.shareSheet.share("zib://join?c=1");
    advance(0.5);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "zib://join?c=1");
    EXPECT_TRUE(driver.showsText("Copied to the clipboard"));
}

TEST_F(DesktopPhoneTest, NeitherNumberNorTextCanAddToTheSmsAddress)
{
    const SmsApp sms;
    phone.composer.compose("A & B?", {"+1 (555) 0100", "none", "7?body=x"}, {});
    // Of the numbers, digits and a leading plus remain, and what follows the `?` is cut, so the
    // third becomes 7. "none" has no digits and is left out. In the text, `&` and `?` are escaped
    // and can't begin a new field.
    EXPECT_EQ(sms.address, "sms:+15550100,7?body=A%20%26%20B%3F");
}

#include "DesktopPhoneTest.moc"
