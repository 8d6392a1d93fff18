/*
 * Tests a camera that plays files in place of a device, taking pictures from it as a caller would.
 * Stills must fill the screen size exactly and unreadable ones are refused at once, while a video
 * is only found to be damaged once the camera runs. The files are made by the tests themselves in
 * a temporary folder.
 */
#include "platform/camera/LinuxCamera.h"
#include "platform/gst/Pipeline.h"
#include "support/Testing.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr QSize screen(90, 160);

class LinuxCameraTest : public testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes));
        return file.fileName();
    }

    QString write(const QString &name, const QImage &picture)
    {
        EXPECT_TRUE(picture.save(folder.filePath(name)));
        return folder.filePath(name);
    }

    // Declared before the camera, so the files outlive the camera that plays them.
    QTemporaryDir folder;
    LinuxCamera camera;
};

} // namespace

TEST_F(LinuxCameraTest, CropsAStillPictureOfAnySizeToFillTheScreen)
{
    // Scaled to fill 90x160, this keeps its height and loses its sides: columns 105 to 194 remain,
    // all within the red band from 100 to 199. Blue in a corner means a wrong crop.
    QImage wide(300, 160, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QPainter(&wide).fillRect(100, 0, 100, 160, Qt::red);
    // A gradient with a single stop paints plain red.
    const QByteArray gradient = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="64">
        <radialGradient id="g"><stop stop-color="red"/></radialGradient><rect width="48" height="64" fill="url(#g)"/></svg>)svg";

    camera.open({}, screen, 30);
    for (const QString &file : {write("wide.png", wide), write("dot.png", wide.copy(150, 0, 1, 1)),
                                write("thread.png", wide.copy(150, 0, 1, 160)), write("gradient.svg", gradient)}) {
        ASSERT_TRUE(camera.playFile(file));
        const QImage picture = camera.takePicture().value().pixels;
        ASSERT_EQ(picture.size(), screen);
        EXPECT_EQ(picture.pixelColor(0, 0), Qt::red) << file;
        EXPECT_EQ(picture.pixelColor(89, 159), Qt::red) << file;
    }

    EXPECT_FALSE(camera.playFile(write("notes.png", QByteArray("no picture"))));
    EXPECT_FALSE(camera.playFile(folder.filePath("absent.mp4")));
    // A refused file leaves the camera open and still giving pictures.
    EXPECT_TRUE(camera.takePicture());
}

TEST_F(LinuxCameraTest, LoopsAVideo)
{
    // Quotes, spaces and exclamation marks have a meaning in a pipeline description, so this name
    // breaks any description it is pasted into unescaped. The maker gets it as a property instead.
    const QString file = folder.filePath("a \"clip\" ! here.mp4");
    gst::Pipeline maker("videotestsrc num-buffers=4 pattern=red ! video/x-raw,width=320,height=240,framerate=30/1"
                        " ! openh264enc ! h264parse ! mp4mux name=mux ! filesink name=file"
                        " audiotestsrc num-buffers=4 ! voaacenc ! mux.");
    g_object_set(maker.element("file"), "location", qUtf8Printable(file), nullptr);
    bool isMade = false;
    QObject::connect(&maker, &gst::Pipeline::ended, [&] { isMade = true; });
    // The muxer writes the index of the file at the end of the stream; stopped sooner, the clip
    // could not be played.
    ASSERT_TRUE(maker.play() && waitUntil([&] { return isMade; }));
    maker.stop();

    ASSERT_TRUE(camera.playFile(file));
    camera.open(camera.devices().at(0).name, screen, 30);
    QList<QImage> pictures;
    ASSERT_TRUE(waitUntil([&] {
        if (const auto picture = camera.takePicture())
            pictures.append(picture->pixels);
        // More pictures than the clip's four frames.
        return pictures.size() > 10;
    }));
    EXPECT_EQ(pictures.last().size(), screen);
    // Encoding shifts colours a little, so the red is not compared exactly.
    EXPECT_GT(pictures.last().pixelColor(0, 0).red(), 200);
    EXPECT_GT(pictures.last().pixelColor(89, 159).red(), 200);
}

TEST_F(LinuxCameraTest, ADamagedVideoIsNoCamera)
{
    // Accepted here, unlike the broken still: the failure shows only after opening, when the
    // camera closes by itself.
    ASSERT_TRUE(camera.playFile(write("clip.mp4", QByteArray(4096, '\1'))));
    camera.open({}, screen, 30);
    EXPECT_TRUE(waitUntil([&] { return !camera.isOpen(); }));
}
