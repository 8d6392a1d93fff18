/*
 * Loads a video into the view, hides the view until the first frame arrives, and then resizes it
 * by the video's pixels. Whether it plays is kept in a flag here, and the player is reached only
 * while a view is set.
 */
#include "games/reaction/video/MediaPlayerController.h"

namespace {
/// A video of so many pixels each way leaves the view at the size that the scene gave it.
constexpr qreal unscaledSide = 720;
} // namespace

void MediaPlayerController::start()
{
    if (!videoPlayer)
        return;
    videoPlayer->setOpacity(0);
    connect(videoPlayer->player(), &VideoPlayer::firstFrameReady, this, &MediaPlayerController::onVideoFirstFrameReady);
    // The scene's own size is kept before any frame rescales the view, so a second video is
    // measured from it and not from the first one's result.
    _containerSize = videoPlayer->size();
}

void MediaPlayerController::onDestroy()
{
    stop();
    if (videoPlayer) {
        videoPlayer->player()->unload();
        videoPlayer->player()->deleteTexture();
    }
}

void MediaPlayerController::play(const QUrl &url)
{
    stop();
    playVideo(url);
}

void MediaPlayerController::playVideo(const QUrl &url)
{
    if (videoPlayer)
        videoPlayer->player()->load(url);
    resume();
}

void MediaPlayerController::stop()
{
    if (std::exchange(_isPlaying, false) && videoPlayer)
        videoPlayer->player()->stop();
}

void MediaPlayerController::pause()
{
    if (videoPlayer)
        videoPlayer->player()->pause();
    _isPlaying = false;
}

void MediaPlayerController::resume()
{
    if (videoPlayer)
        videoPlayer->player()->play();
    _isPlaying = true;
}

float MediaPlayerController::getVideoWidth() const
{
    return videoPlayer ? float(videoPlayer->player()->videoSize().width()) : 720;
}

float MediaPlayerController::getVideoHeight() const
{
    return videoPlayer ? float(videoPlayer->player()->videoSize().height()) : 1280;
}

void MediaPlayerController::onVideoFirstFrameReady()
{
    // A video of 720 by 1280 in a view of 300 by 300 makes it 300 wide and about 533 high.
    videoPlayer->setSize({_containerSize.width() * getVideoWidth() / unscaledSide,
                          _containerSize.height() * getVideoHeight() / unscaledSide});
    videoPlayer->setOpacity(1);
}
