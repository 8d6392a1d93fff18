/*
 * Each update checks whether the player has reached the end and then loads the next address, while
 * a first frame sets off the pause and restart.
 */
#include "games/reaction/video/PlayVideos.h"

#include <QDebug>

void PlayVideos::start()
{
    connect(videoPlayer->player(), &VideoPlayer::firstFrameReady, this, [this] {
        qInfo() << "Start Quarantine";
        _pauseVideo();
    });
    loadVideo();
}

void PlayVideos::update()
{
    if (videoPlayer->player()->state() != VideoPlayer::State::End)
        return;
    loadVideo();
    qInfo() << "video ended";
}

void PlayVideos::loadVideo()
{
    // A pause left over from the previous video would otherwise halt and rewind the new one.
    stopTasks();
    // Index 0 gives the first address, 1 the second, and from 2 on the fallback is the third.
    videoPlayer->player()->load(QList{firstVideo(), secondVideo()}.value(_index++, thirdVideo()));
    videoPlayer->player()->play();
}

Task PlayVideos::_pauseVideo()
{
    co_await nextFrame();
    co_await seconds(1);
    videoPlayer->player()->pause();
    co_await seconds(1);
    videoPlayer->player()->seekToStart();
    videoPlayer->player()->play();
}
