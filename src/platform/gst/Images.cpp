/*
 * Lends pixels between the two libraries by tying their memory to a release callback. toImage()
 * maps a sample until the last QImage sharing the view is gone; toBuffer() keeps a QImage on the
 * heap until the buffer's memory is freed, and toSample() adds a time and caps to such a buffer.
 */
#include "platform/gst/Images.h"

#include <gst/video/video.h>

namespace gst {

namespace {

void releaseFrame(void *data)
{
    const std::unique_ptr<GstVideoFrame> frame(static_cast<GstVideoFrame *>(data));
    gst_video_frame_unmap(frame.get());
}

// The same pixels as rows of B, G, R and a spare byte, with nothing between the rows.
QImage packed(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // The caps made below state no stride, so rows must touch. A view 100 pixels wide with 512
        // bytes a line is copied down to 400.
        return image.bytesPerLine() == image.width() * 4 ? image : image.copy();
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

} // namespace

QImage toImage(GstSample *sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
        || GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_BGRA)
        return {};
    auto frame = std::make_unique<GstVideoFrame>();
    if (!gst_video_frame_map(frame.get(), &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    const auto *pixels = static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(frame.get(), 0));
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(frame.get(), 0);
    // The mapping holds its own reference to the buffer, so the caller may drop the sample.
    // release() hands the frame to releaseFrame().
    return QImage(pixels, info.width, info.height, stride, QImage::Format_RGB32, releaseFrame, frame.release());
}

Ptr<GstBuffer> toBuffer(const QImage &image)
{
    auto *kept = new QImage(packed(image));
    const auto size = gsize(kept->sizeInBytes());
    // Marked read-only because the image may share its pixels with others.
    return Ptr<GstBuffer>(gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, const_cast<uchar *>(kept->constBits()),
                                                      size, 0, size, kept,
                                                      [](gpointer data) { delete static_cast<QImage *>(data); }));
}

Ptr<GstSample> toSample(const QImage &image, int frameRate, GstClockTime time)
{
    const Ptr<GstBuffer> buffer = toBuffer(image);
    GST_BUFFER_PTS(buffer.get()) = time;
    const Ptr<GstCaps> caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", "width", G_TYPE_INT,
                                                image.width(), "height", G_TYPE_INT, image.height(), "framerate",
                                                GST_TYPE_FRACTION, frameRate, 1, nullptr));
    // The sample takes references of its own.
    return Ptr<GstSample>(gst_sample_new(buffer.get(), caps.get(), nullptr, nullptr));
}

} // namespace gst
