#pragma once

#include "platform/media/VideoPlayer.h"
#include "ui/pictures/FrameView.h"

/// A video player as an object of a scene, which shows what it plays.
class VideoView : public FrameView
{
    Q_OBJECT
    QML_ELEMENT
    /// The video's width over its height.
    ZIB_PROPERTY(qreal, proportion, setProportion, 1)

public:
    explicit VideoView(QQuickItem *parent = nullptr);

    VideoPlayer *player() const { return _player.get(); }

private:
    std::unique_ptr<VideoPlayer> _player = VideoPlayback::instance()->createPlayer();
};
