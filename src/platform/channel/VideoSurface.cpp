/*
 * Picks one member's frames out of the channel's signal for all members, and keeps the latest.
 */
#include "platform/channel/VideoSurface.h"

#include "platform/channel/VideoChannel.h"

VideoSurface::VideoSurface(quint32 uid, QObject *parent)
    : QObject(parent)
    , _uid(uid)
{
    connect(VideoChannel::instance(), &VideoChannel::frameReceived, this, [this](quint32 sender, const QImage &frame) {
        if (sender != _uid)
            return;
        // Stored before the signal, so that a slot reading the surface finds the new frame.
        _frame = frame;
        Q_EMIT frameChanged(frame);
    });
}
