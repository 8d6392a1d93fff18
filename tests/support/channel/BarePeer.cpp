/*
 * Joins a video channel and records what its signals report: events as text, and the latest frame
 * and a frame count for each member. Sending is driven by a timer that asks the current picture
 * source for a frame and pushes it; film() sets that source and starts the timer. movingPicture()
 * supplies test footage by moving a crop window over one painted image.
 */
#include "support/channel/BarePeer.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr int sway = 40;

// The image is 40 pixels larger than a frame on every side, 620 by 1040, to leave room for the
// crop to move. The fixed seed paints the same scenery in every run.
QImage paintScenery()
{
    QImage scenery(BarePeer::frameSize + QSize(2 * sway, 2 * sway), QImage::Format_RGB32);
    scenery.fill(Qt::darkCyan);
    QPainter painter(&scenery);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(1);
    for (int i = 0; i < 300; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120, 200, 140));
        const QPoint centre(random.bounded(scenery.width()), random.bounded(scenery.height()));
        painter.drawEllipse(centre, random.bounded(5, 60), random.bounded(5, 60));
    }
    return scenery;
}

} // namespace

BarePeer::BarePeer(const QUrl &server, const QString &applicationId)
{
    channel.createEngine(server, applicationId);
    QObject::connect(&channel, &VideoChannel::joinSucceeded, [this](const QString &channelId, quint32 ownUid) {
        uid = ownUid;
        events += "joined " + channelId;
    });
    QObject::connect(&channel, &VideoChannel::userJoined, [this](quint32 other) {
        // Replaces any entry under this uid, so a member who comes back starts again at 0 frames.
        members.insert(other, {});
        events += QString("+%1").arg(other);
    });
    QObject::connect(&channel, &VideoChannel::userOffline, [this](quint32 other, VideoChannel::OfflineReason reason) {
        members.remove(other);
        events += QString(reason == VideoChannel::OfflineReason::Quit ? "quit %1" : "dropped %1").arg(other);
    });
    QObject::connect(&channel, &VideoChannel::channelLeft, [this] {
        members.clear();
        events += "left";
    });
    QObject::connect(&channel, &VideoChannel::frameReceived, [this](quint32 other, const QImage &frame) {
        Member &member = members[other];
        member.frame = frame;
        ++member.frameCount;
    });
    _shutter.setTimerType(Qt::PreciseTimer);
    _shutter.callOnTimeout([this] { channel.pushVideoFrame(_nextFrame()); });
}

void BarePeer::film(std::function<QImage()> nextFrame)
{
    // The source is set before the timer starts, so the timeout never calls an empty function. A
    // later call replaces the source and restarts the interval.
    _nextFrame = std::move(nextFrame);
    _shutter.start(1000 / VideoChannel::EncoderSettings().frameRate);
}

void BarePeer::film(const QColor &color)
{
    QImage still(frameSize, QImage::Format_RGB32);
    still.fill(color);
    film([still] { return still; });
}

QImage BarePeer::movingPicture(int frameNumber)
{
    static const QImage scenery = paintScenery();
    // Each coordinate runs from 0 to 2, so the crop's corner stays between 0 and 80 and inside the
    // scenery. Frame 0 gives (1, 2), that is the corner (40, 80). The unequal divisors keep the
    // path from being a plain circle.
    const QPointF corner(1 + std::sin(frameNumber / 11.0), 1 + std::cos(frameNumber / 17.0));
    return scenery.copy({(corner * sway).toPoint(), frameSize});
}
