#pragma once

#include "games/reaction/video/VideoView.h"
#include "platform/engine/Component.h"

/// Plays one address in a view, which stays clear until the first frame and then takes the video's proportions.
class MediaPlayerController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoView *videoPlayer MEMBER videoPlayer)

public:
    using Component::Component;

    VideoView *videoPlayer = nullptr;

    Q_INVOKABLE bool isPlaying() const { return videoPlayer && _isPlaying; }
    Q_INVOKABLE void play(const QUrl &url);
    Q_INVOKABLE void playVideo(const QUrl &url);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE float getVideoWidth() const;
    Q_INVOKABLE float getVideoHeight() const;

private:
    void start() override;
    void onDestroy() override;
    void onVideoFirstFrameReady();

    QSizeF _containerSize;
    bool _isPlaying = false;
};
