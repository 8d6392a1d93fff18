/*
 * Loads small QML scenes that pair a VideoView with a helper, and checks how the helper steers the
 * view while a fake playback takes the place of real clips. The tests move the clock themselves,
 * then compare the view with the state and the loads that the fake player recorded.
 */
#include "games/reaction/video/MediaPlayerController.h"
#include "support/SceneTest.h"
#include "support/media/FakeVideoPlayer.h"

using State = VideoPlayer::State;

struct VideoHelpersTest : SceneTest
{
    QQuickItem *loadWith(const QString &helper)
    {
        return load("import Zib.Games.Reaction\nItem { VideoView { id: view; width: 360; height: 360 }\n" + helper
                    + "}");
    }

    FakeVideoPlayback videos;
};

TEST_F(VideoHelpersTest, AViewAppearsWithItsFirstFrameInTheVideosProportions)
{
    videos.size = {1280, 720};
    auto *controller = loadWith("MediaPlayerController { videoPlayer: view }")->findChild<MediaPlayerController *>();
    controller->play({"https://clips.example/one.mp4"});
    EXPECT_EQ(controller->videoPlayer->opacity(), 0);
    advance(1);
    EXPECT_EQ(controller->videoPlayer->opacity(), 1);
    // The view keeps its height of 360 and the width follows the clip: 360 * 1280 / 720 = 640,
    // wider than the 360 it was declared with.
    EXPECT_EQ(controller->videoPlayer->size(), QSizeF(640, 360));

    controller->pause();
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_EQ(videos.player->state(), State::Paused);
    controller->resume();
    EXPECT_EQ(videos.player->state(), State::Playing);
    controller->stop();
    EXPECT_EQ(videos.player->state(), State::Stopped);
}

TEST_F(VideoHelpersTest, ThreeVideosArePreloadedAndPlayedInTurnAndTheLastRepeats)
{
    loadWith(
        R"(PlayVideos { videoPlayer: view; firstVideo: "http://a"; secondVideo: "http://b"; thirdVideo: "http://c" })");
    advance(1.8);
    EXPECT_EQ(videos.player->state(), State::Paused);
    advance(0.7);
    EXPECT_EQ(videos.player->state(), State::Playing);
    EXPECT_LT(videos.player->position, 0.5);

    // Three clips make four loads, as the third is loaded once more for its repeat.
    EXPECT_TRUE(advanceUntil([this] { return videos.loaded.size() == 4; }));
    EXPECT_EQ(videos.loaded.join(' '), "http://a http://b http://c http://c");
}
