#pragma once

#include "platform/channel/WebRtcVideoChannel.h"
#include "support/channel/ToneDevice.h"

#include <QMap>

/// A member of a video channel with no app around it. It sends a picture and a tone, and notes what it gets.
class BarePeer
{
public:
    struct Member
    {
        QImage frame;
        int frameCount = 0;
    };

    /// What the app pushes.
    static constexpr QSize frameSize{540, 960};

    BarePeer(const QUrl &server, const QString &applicationId);

    /// Pushes what `nextFrame` gives, 30 times a second.
    void film(std::function<QImage()> nextFrame);
    /// Films a still of this colour.
    void film(const QColor &color);

    /// A busy picture in which everything moves, so that the encoder has as much to do as with a real camera.
    static QImage movingPicture(int frameNumber);

    std::shared_ptr<ToneDevice> sound = std::make_shared<ToneDevice>();
    WebRtcVideoChannel channel{sound};

    quint32 uid = 0;
    QMap<quint32, Member> members;
    /// "joined NAME", "+UID", "quit UID", "dropped UID" and "left", as they were reported.
    QStringList events;

private:
    std::function<QImage()> _nextFrame;
    QTimer _shutter;
};
