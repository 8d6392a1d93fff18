/*
 * Draws a RemotePicture over a lime rectangle and reads the pixel in the middle of the window, so
 * that colour tells what is shown: lime means that the picture draws nothing. The fake backend
 * serves a colour for an address and can hold, release or drop the answer, which lets a test
 * choose the order of events.
 */
#include "core/events/EventManager.h"
#include "core/media/RemotePicture.h"
#include "core/net/LoadState.h"
#include "support/HeldPictureThreads.h"
#include "support/core/CoreTest.h"

class PictureTest : public CoreTest
{
protected:
    PictureTest()
    {
        backend.servePicture(red, filled(Qt::red));
        backend.servePicture(blue, filled(Qt::blue));
        rebuild();
    }

    static QImage filled(QColor color, QSize size = {16, 9})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    // Makes a new item, as a list does when it rebuilds a row; picture means the new one from then
    // on.
    void rebuild()
    {
        picture = load("import Zib.Core\nRectangle { anchors.fill: parent; color: 'lime'; RemotePicture { "
                       "anchors.fill: parent } }")
                      ->findChild<RemotePicture *>();
    }

    QString shown()
    {
        frames();
        return window.grabWindow().pixelColor(window.width() / 2, window.height() / 2).name();
    }

    const QString red = "https://photos.test/red";
    const QString blue = "https://photos.test/blue";
    const QString clear = "#00ff00";
    RemotePicture *picture = nullptr;
};

TEST_F(PictureTest, ThePictureAskedForLastWins)
{
    // With no address set, the item shows a picture of its own, which the empty address at the end
    // must bring back.
    const QString standard = shown();
    EXPECT_NE(standard, clear);

    backend.hold(red);
    picture->setUrl(red);
    EXPECT_EQ(shown(), clear);
    picture->setUrl(blue);
    frames();
    // Red's answer arrives only now, after blue was asked for, and must not replace it.
    backend.release(red);
    EXPECT_EQ(shown(), "#0000ff");

    const QString slow = "https://photos.test/slow";
    backend.servePicture(slow, filled(Qt::red));
    picture->setUrl(slow);
    picture->setTexture(filled(Qt::white));
    EXPECT_EQ(shown(), "#ffffff");
    picture->setUrl({});
    EXPECT_EQ(shown(), standard);
}

TEST_F(PictureTest, RebuiltRowsShareOneDownload)
{
    backend.hold(red);
    picture->setUrl(red);
    rebuild();
    // Asked for while the first item's download is still held: one request has to serve both.
    picture->setUrl(red);
    backend.release(red);
    EXPECT_EQ(shown(), "#ff0000");

    rebuild();
    picture->setUrl(red);
    // Ready without a frame in between, as the picture is already there.
    EXPECT_TRUE(picture->isReady());
    EXPECT_EQ(backend.count(red), 1);
}

TEST_F(PictureTest, StaysClearOnFailureAndLoadsOnlyWebAddresses)
{
    const QString file = profile.filePath("private.png");
    ASSERT_TRUE(filled(Qt::red).save(file));
    backend.respond(blue, {200, "no picture"});
    for (const QString &url : QStringList{"https://photos.test/absent", blue, "file://" + file, file, "qrc:/a.png"}) {
        picture->setUrl(url);
        EXPECT_EQ(shown(), clear) << url;
    }
    // Only the two web addresses, absent and blue, reach the backend. The file address, the bare
    // path and qrc cause no request.
    EXPECT_EQ(backend.requests().size(), 2);
}

// A download that got no answer, whether the server hung or was gone, comes by itself once the backend is back.
TEST_F(PictureTest, APictureThatGotNoAnswerComesOnceTheBackendIsBack)
{
    for (const bool hangs : {true, false}) {
        SCOPED_TRACE(hangs ? "hangs" : "gone");
        const QString url = hangs ? "https://photos.test/hung" : "https://photos.test/gone";
        if (hangs)
            backend.hold(url);
        else
            backend.drop(url);
        picture->setUrl(url);
        // Takes the clock past the point where a held request is given up, so that the release
        // below comes too late.
        advance(10.5);
        backend.servePicture(url, filled(Qt::red));
        backend.release(url);
        EXPECT_EQ(shown(), clear) << "a late answer is dropped";

        EventManager::instance()->eventBackendBack.raise();
        // The reload comes at some moment within reloadSpread, so the clock goes just beyond its
        // end.
        advance(LoadState::reloadSpread + 0.1);
        EXPECT_EQ(shown(), "#ff0000");
        EXPECT_EQ(backend.count(url), 2);
    }
}

// A friend's photo may be a camera's: it is decoded on the picture threads while the app goes on, and a thumbnail at
// once.
TEST_F(PictureTest, ALargePictureIsDecodedAwayFromTheAppsThread)
{
    const QString large = "https://photos.test/large";
    backend.servePicture(large, filled(Qt::blue, {1600, 1200}));
    // While the picture threads are held, a picture decoded on them cannot appear. If the large
    // one showed before the release, it was decoded elsewhere.
    HeldPictureThreads threads;
    picture->setUrl(red);
    EXPECT_EQ(shown(), "#ff0000") << "a small one";
    picture->setUrl(large);
    EXPECT_EQ(shown(), clear) << "decoded on the app's own thread";
    threads.release();
    EXPECT_TRUE(waitUntil([&] { return picture->isReady(); }));
    EXPECT_EQ(shown(), "#0000ff");
}
