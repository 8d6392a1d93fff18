/*
 * Plays the video service in memory: calls are recorded in public fields, and the answers to
 * join() and leave() come through the event loop, after the call has returned.
 */
#include "support/FakeVideoChannel.h"

void FakeVideoChannel::destroyEngine()
{
    hasEngine = false;
    channelId.clear();
}

void FakeVideoChannel::join(const QString &name)
{
    channelId = name;
    joins += name;
    // Joining twice in one turn queues attempts 1 and 2, and only 2 still equals the count, so one
    // confirmation is sent. Leaving empties the channel, which silences a pending one.
    const auto confirm = [this, attempt = joins.size()] {
        if (isReachable && attempt == joins.size() && !channelId.isEmpty())
            confirmJoin();
    };
    QMetaObject::invokeMethod(this, confirm, Qt::QueuedConnection);
}

void FakeVideoChannel::leave()
{
    channelId.clear();
    ++leaveCount;
    QMetaObject::invokeMethod(this, &VideoChannel::channelLeft, Qt::QueuedConnection);
}

void FakeVideoChannel::pushVideoFrame(const QImage &frame)
{
    lastFrame = frame;
    ++frameCount;
}

void FakeVideoChannel::sendMixedAudio(QByteArrayView samples) const
{
    if (mixedAudioObserver)
        mixedAudioObserver(samples);
}
