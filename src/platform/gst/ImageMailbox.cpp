/*
 * Passes images between threads through one locked slot: filling an empty slot queues a delivery,
 * a later image replaces the waiting one.
 */
#include "platform/gst/ImageMailbox.h"

namespace gst {

void ImageMailbox::post(QImage image)
{
    if (image.isNull())
        return;
    const std::scoped_lock lock(_mutex);
    if (_waiting.isNull())
        QMetaObject::invokeMethod(this, &ImageMailbox::_deliver, Qt::QueuedConnection);
    _waiting = std::move(image);
}

void ImageMailbox::_deliver()
{
    QImage image;
    {
        const std::scoped_lock lock(_mutex);
        image.swap(_waiting);
    }
    Q_EMIT delivered(image);
}

} // namespace gst
