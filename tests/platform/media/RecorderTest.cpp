/*
 * Records plain-coloured pictures and sine tones to MP4 files, then decodes the files to see what
 * was kept. The fixture hands the recorder a callback that stores the outcome, empty for success,
 * and drops the recorder, so a test must not use it once result() has seen an outcome. The tests
 * cover uneven timing, destruction without finishing, and files that cannot be made.
 */
#include "party/Pixels.h"
#include "platform/media/Mp4Recorder.h"
#include "support/Testing.h"
#include "support/media/DecodedVideo.h"

#include <QTemporaryDir>

#include <numbers>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// No test commits more pictures than may wait for the encoder, so none is left out on a slow machine.
class Recorder : public testing::Test
{
protected:
    static constexpr int rate = 32000;

    void start()
    {
        recorder = factory.create(path, {{181, 321}, 30, rate, 1, 2'000'000, 3}, {&owner, [this](const QString &error) {
                                                                                      results += error;
                                                                                      recorder.reset();
                                                                                  }});
    }

    void show(const QColor &colour, MediaRecorder::Time time)
    {
        QImage picture(540, 960, QImage::Format_RGB32);
        picture.fill(colour);
        recorder->commitFrame(picture, time);
    }

    /// Half a second of it.
    void sound(int pitch, MediaRecorder::Time end)
    {
        // The samples end at the given time, so the tone committed with an end of 2500ms is looked
        // for at 2.1 s.
        std::vector<float> samples(rate / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(0.4 * std::sin(2 * std::numbers::pi * pitch * double(i) / rate));
        recorder->commitSamples(samples, end);
    }

    QString result()
    {
        EXPECT_TRUE(waitUntil([this] { return !results.isEmpty(); }));
        return results.value(0);
    }

    // Declared before path, which is built from it. The recorder comes last and so is destroyed
    // before everything its callback touches.
    QTemporaryDir folder;
    QString path = folder.filePath("a \"video\" ! 1.mp4");
    QObject owner;
    QStringList results;
    Mp4RecorderFactory factory;
    std::unique_ptr<MediaRecorder> recorder;
};

} // namespace

TEST_F(Recorder, KeepsPictureAndSoundInStepAcrossGapsAndBursts)
{
    start();
    show(Qt::red, 0s);
    sound(440, 500ms);
    sound(600, 500ms); // Too much for its time.
    show(Qt::green, 1s);
    show(Qt::blue, 2s);
    sound(880, 2500ms);
    show(Qt::white, 3s);
    // Same time as white, which is the one the file must keep.
    show(Qt::black, 3s);
    recorder->finishWriting();
    // Sound after finishWriting must not lengthen the file. The call also needs the callback not
    // to have run yet, since that resets the recorder.
    sound(600, 4s);
    ASSERT_EQ(result(), "");

    const DecodedVideo video(path);
    EXPECT_EQ(video.pictureAt(0).size(), QSize(180, 320));
    EXPECT_NEAR(video.pictureSeconds(), 3, 0.05);
    for (const auto &[time, colour] : {std::pair{0.9, Qt::red}, {1.9, Qt::green}, {2.1, Qt::blue}, {3.1, Qt::white}})
        EXPECT_FALSE(differ(video.pictureAt(time).pixelColor(90, 160), colour)) << time;

    EXPECT_EQ(video.sampleRate, rate);
    EXPECT_NEAR(video.soundSeconds(), 3, 0.15);
    EXPECT_THAT(video.pitchesAt(0.2), ElementsAre(440));
    EXPECT_THAT(video.pitchesAt(0.7), IsEmpty());
    EXPECT_THAT(video.pitchesAt(1.8), IsEmpty());
    EXPECT_THAT(video.pitchesAt(2.1), ElementsAre(880));
}

TEST_F(Recorder, LeavesAPlayableFileWhenDestroyedEvenWithoutSound)
{
    start();
    for (int second = 0; second < 6; ++second)
        show(Qt::red, second * 1s);
    recorder.reset();

    const DecodedVideo video(path);
    EXPECT_EQ(video.pictures.size(), 6);
    // Silence fills the sound track up to the last picture, which is at 5 s.
    EXPECT_NEAR(video.soundSeconds(), 5, 0.15);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Recorder, ReportsAFailureOnceAndLeavesNoFile)
{
    // Opening /dev/full works, but writes to it fail for lack of space. QFile::exists follows
    // links, so a link left behind would be noticed below.
    ASSERT_TRUE(QFile::link("/dev/full", folder.filePath("full.mp4")));
    for (const QString name : {"full.mp4", "missing/folder.mp4", "empty.mp4"}) {
        path = folder.filePath(name);
        results.clear();
        start();
        // Finishing without a single picture must count as a failure too.
        if (name != "empty.mp4")
            show(Qt::red, 0s);
        recorder->finishWriting();
        EXPECT_NE(result(), "") << name;
        EXPECT_EQ(results.size(), 1) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
}
