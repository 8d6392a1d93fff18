#pragma once

#include "platform/media/VideoPlayer.h"
#include "ui/pictures/FrameView.h"

/// Plays a video file round and round. It is silent, since the microphone is still open.
class RecordingPreview : public FrameView
{
    Q_OBJECT
    QML_ELEMENT
    /// Empty for none.
    ZIB_PROPERTY(QString, path, setPath)

public:
    explicit RecordingPreview(QQuickItem *parent = nullptr);

private:
    void _play();

    std::unique_ptr<VideoPlayer> _player;
};
