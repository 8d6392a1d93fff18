/*
 * Runs a GStreamer pipeline and keeps only its newest picture. Each sample is converted to an
 * image and posted to the mailbox, whose delivery puts it in _newest until takePicture() empties
 * that; a picture not taken in time is replaced. The source is configured and started last, when
 * the callbacks are already in place.
 */
#include "platform/camera/VideoFeed.h"

#include "platform/gst/Images.h"

#include <QDebug>

namespace {

// Every picture is decoded, stood upright, cropped to the wanted proportions and only then converted.
QString describePipeline(const QString &source, QSize size)
{
    // The size is used twice, as proportions for the crop and as the final size. For 360x640, an
    // upright 1280x720 picture is cropped to 405x720 and then scaled down, so nothing is
    // stretched.
    return QStringLiteral("%1 ! decodebin ! videoconvert ! videoflip video-direction=auto"
                          " ! aspectratiocrop aspect-ratio=%2/%3 ! videoconvertscale add-borders=false"
                          " ! %4,width=%2,height=%3 ! appsink name=pictures")
        .arg(source, QString::number(size.width()), QString::number(size.height()), QLatin1String(gst::ImageCaps));
}

} // namespace

std::unique_ptr<VideoFeed> VideoFeed::fromWebcam(const QString &devicePath, QSize size, int framesPerSecond)
{
    // By preference: 720 lines at the full rate, any size at the full rate, anything.
    const QString source
        = QStringLiteral("v4l2src name=source ! capsfilter caps=\""
                         "video/x-raw,height=720,framerate=%1/1;image/jpeg,height=720,framerate=%1/1;"
                         "video/x-raw,framerate=%1/1;image/jpeg,framerate=%1/1;video/x-raw;image/jpeg\"")
              .arg(framesPerSecond);
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<VideoFeed> feed(new VideoFeed(source, size));
    // A live picture is shown as soon as it is there.
    if (GstElement *sink = feed->_pipeline.element("pictures"))
        g_object_set(sink, "sync", FALSE, nullptr);
    feed->_start("device", devicePath);
    return feed;
}

std::unique_ptr<VideoFeed> VideoFeed::fromFile(const QString &file, QSize size)
{
    std::unique_ptr<VideoFeed> feed(new VideoFeed(QStringLiteral("filesrc name=source"), size));
    gst::Pipeline *pipeline = &feed->_pipeline;
    // At its end the video is sent back to time 0 rather than restarted; the flush clears the
    // end-of-stream state so that data flows again.
    QObject::connect(pipeline, &gst::Pipeline::ended, pipeline,
                     [pipeline] { gst_element_seek_simple(pipeline->get(), GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0); });
    feed->_start("location", file);
    return feed;
}

VideoFeed::VideoFeed(const QString &source, QSize size)
    : _pipeline(describePipeline(source, size))
{
    // The callback uses _mailbox, which must stay declared before _pipeline: members are destroyed
    // in reverse order, so the pipeline goes first and no sample can reach a destroyed mailbox.
    _pipeline.onSample("pictures", [this](GstSample *sample) { _mailbox.post(gst::toImage(sample)); });
    QObject::connect(&_mailbox, &gst::ImageMailbox::delivered, &_mailbox,
                     [this](const QImage &image) { _newest = image; });
    QObject::connect(&_pipeline, &gst::Pipeline::failed, &_pipeline, [this](const QString &reason) {
        // One fault can bring several errors, so a message is logged only if the feed had not
        // failed yet.
        if (!std::exchange(_hasFailed, true))
            qWarning().noquote() << "[VideoFeed]" << reason;
    });
}

void VideoFeed::_start(const char *sourceProperty, const QString &value)
{
    // Set as a property and not written into the pipeline's text, so a path with blanks or quotes
    // needs no escaping.
    if (GstElement *source = _pipeline.element("source"))
        g_object_set(source, sourceProperty, qUtf8Printable(value), nullptr);
    _hasFailed = !_pipeline.play();
}
