// Draws, scores and encodes the cartoons of Laugh Challenge. The build runs it.

#include "Clip.h"

#include <QDir>
#include <QGuiApplication>

#include <gst/app/gstappsrc.h>

namespace {

// Also the encoder's longest keyframe distance, so a keyframe comes at least once a second.
constexpr int framesPerSecond = 24;

QImage paintFrame(const Clip &clip, Time time)
{
    // On a little-endian machine RGB32 lies in memory as blue, green, red and a spare byte, the
    // BGRx that encode() announces. Four bytes a pixel leave no row padding, so the buffer can go
    // out as it is.
    QImage frame(Stage::size, QImage::Format_RGB32);
    Stage stage(frame);
    clip.paint(stage, time);
    // Speech comes last, to lie over the picture. Of two lines that meet at one moment only the
    // later shows, as in() leaves out the end.
    for (const Line &line : clip.lines) {
        if (time.in(line.from, line.to))
            stage.say(line.text, line.speaker);
    }
    return frame;
}

QList<qint16> recordSound(const Clip &clip)
{
    Soundtrack sound(clip.seconds);
    clip.score(sound);
    // At most 0.06 s of babble a character: 20 characters in a 2 s line take 1.2 s, while 50 would
    // take 3 s and are cut to 2.
    for (const Line &line : clip.lines)
        sound.babble(line.from, std::min(line.to - line.from, line.text.size() * 0.06), line.pitch);
    return sound.samples();
}

bool push(GstElement *source, const void *data, qsizetype size, GstClockTime start, GstClockTime length)
{
    // Copies the data, so the caller may drop it at once. The push takes over the buffer, which
    // must not be released here.
    GstBuffer *buffer = gst_buffer_new_memdup(data, size);
    GST_BUFFER_PTS(buffer) = start;
    GST_BUFFER_DURATION(buffer) = length;
    return gst_app_src_push_buffer(GST_APP_SRC(source), buffer) == GST_FLOW_OK;
}

/// Returns what went wrong, or nothing.
QString encode(const Clip &clip, const QString &path)
{
    // In the codecs of the call, which every app has loaded already. Those of an MP4 would cost it 60 MB.
    const QString description
        = QStringLiteral(
              "appsrc name=video format=time max-bytes=0"
              " caps=video/x-raw,format=BGRx,width=%1,height=%2,framerate=%3/1"
              " ! videoconvert ! vp8enc target-bitrate=900000 keyframe-max-dist=%3 deadline=1 ! queue ! mux. "
              "appsrc name=audio format=time max-bytes=0"
              " caps=audio/x-raw,format=S16LE,layout=interleaved,channels=1,rate=%4"
              " ! audioresample ! opusenc ! queue ! mux. "
              "webmmux name=mux ! filesink name=file")
              .arg(Stage::size.width())
              .arg(Stage::size.height())
              .arg(framesPerSecond)
              .arg(Soundtrack::sampleRate);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(qPrintable(description), &error);
    if (error)
        return error->message;

    g_autoptr(GstElement) video = gst_bin_get_by_name(GST_BIN(pipeline), "video");
    g_autoptr(GstElement) audio = gst_bin_get_by_name(GST_BIN(pipeline), "audio");
    g_autoptr(GstElement) file = gst_bin_get_by_name(GST_BIN(pipeline), "file");
    g_object_set(file, "location", qPrintable(path), nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    const QList<qint16> sound = recordSound(clip);
    push(audio, sound.data(), sound.size() * sizeof(qint16), 0, GstClockTime(clip.seconds * GST_SECOND));
    gst_app_src_end_of_stream(GST_APP_SRC(audio));
    // 2 s give frames 0 to 47. Each start is worked out from the index, so rounding does not add
    // up: frame 1 starts at 41666666 ns, frame 24 at exactly 1 s.
    for (int i = 0; i < clip.seconds * framesPerSecond; ++i) {
        const QImage frame = paintFrame(clip, {double(i) / framesPerSecond});
        if (!push(video, frame.bits(), frame.sizeInBytes(), i * GST_SECOND / framesPerSecond,
                  GST_SECOND / framesPerSecond))
            break;
    }
    // The muxer finishes the file only once both sources have ended; without this, the wait below
    // would see no end of stream.
    gst_app_src_end_of_stream(GST_APP_SRC(video));

    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline);
    g_autoptr(GstMessage) last
        = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    gst_element_set_state(pipeline, GST_STATE_NULL);
    if (GST_MESSAGE_TYPE(last) == GST_MESSAGE_ERROR)
        gst_message_parse_error(last, &error, nullptr);
    return error ? error->message : QString();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || argv[1][0] == '-') {
        qInfo("Usage: zib-make-clips FOLDER");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(".");

    // Has to come before the application, which picks its platform as it is made. Offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication fonts(argc, argv);
    gst_init(nullptr, nullptr);

    for (const Clip &clip : {yogaClass(), bananaPeel(), sneeze(), highDive(), operaHen(), catAndMug(), snailRace()}) {
        const QString path = folder.filePath(clip.name + ".webm");
        if (const QString problem = encode(clip, path); !problem.isEmpty()) {
            qCritical().noquote() << "Could not make" << path << "-" << problem;
            // A clip that failed midway must not pass for a whole one. Those made earlier stay.
            QFile::remove(path);
            return 1;
        }
    }
}
