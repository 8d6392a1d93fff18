#pragma once

#include "platform/gst/Gst.h"

#include <QImage>

/// Pictures pass between Qt and GStreamer without being copied.
namespace gst {

/// The caps that toImage() reads: the bytes of QImage::Format_RGB32, which Qt draws fastest.
inline constexpr char ImageCaps[] = "video/x-raw,format=BGRA";

/// A read-only view of the sample's pixels, which keeps them alive. Null unless the sample has ImageCaps.
QImage toImage(GstSample *sample);

/// A buffer of BGRx pixels that keeps the image alive. Only an image that is not 32-bit RGB is converted.
Ptr<GstBuffer> toBuffer(const QImage &image);

/// That buffer with its caps, for gst_app_src_push_sample(). Without `time`, the appsrc's do-timestamp applies.
Ptr<GstSample> toSample(const QImage &image, int frameRate, GstClockTime time = GST_CLOCK_TIME_NONE);

} // namespace gst
