/*
 * Drives video recording through the running app, from the record button to saving, sharing or
 * deleting the file. The fake recorders keep the settings, pictures and samples they are given,
 * and a stopped recording counts as written only when the test calls finish() or reports an error
 * through onFinished(). Between the two lies a time in which the screen with the video is up but
 * its buttons do not work yet. Time is moved by the tests, so the limit of 300 seconds is reached
 * at once.
 */
#include "lobby/shell/UILobbyController.h"
#include "room/face/FacePicture.h"
#include "room/recording/RecordButton.h"
#include "support/app/AppTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Recording : public AppTest
{
protected:
    void SetUp() override
    {
        // The window is half the canvas, so a point on the canvas has to be halved to find it in a
        // recorded picture.
        window.resize(Window::canvasSize / 2);
        // Holds each recording back after its stop, so that a test can look at the app before the
        // file is ready.
        recorders.isHeld = true;
        launch();
        UILobbyController::instance()->HideFriendsList();
        advance(1);
    }

    // Makes a whole recording of half a second and leaves the app on the screen that offers it.
    void record()
    {
        tap("recordButton");
        advance(0.5);
        tap("recordButton");
        recorders.finish();
    }

    // Gives the notice half a second to appear, so the clock moves on with each call.
    bool isNoticed(const QString &text)
    {
        advance(0.5);
        return driver.text("recordingNotice").contains(text);
    }
};

} // namespace

TEST_F(Recording, AloneItTakesTheFacePictureAndTheSoundUntilTheStop)
{
    tap("recordButton");
    frames(2);
    EXPECT_EQ(recorders.settings.size, window.size());
    // With nobody else in the room the face picture itself is recorded and not the screen, and no
    // watermark is shown.
    EXPECT_EQ(recorders.picture, FacePicture::instance()->image());
    EXPECT_FALSE(driver.shows("watermark"));
    // The bytes are 16-bit samples, low byte first: 00 80 is -32768 and becomes -1, ff 7f is 32767
    // and becomes 32767/32768. The fifth byte is half a sample and is dropped. The length is given
    // because the text begins with a zero byte, where it would otherwise end.
    channel.sendMixedAudio({"\x00\x80\xff\x7f\x01", 5});
    EXPECT_THAT(recorders.samples, ElementsAre(-1.F, 32767.F / 32768));
    EXPECT_THAT(analytics.events, Contains("tap_startRecording"));

    tap("recordButton");
    // Emptied after the stop, so that a picture still sent in the next two frames would show.
    recorders.picture = {};
    frames(2);
    EXPECT_TRUE(recorders.picture.isNull());
    EXPECT_FALSE(channel.mixedAudioObserver);
    // This counts the requests to finish. The recorder has not reported back yet.
    EXPECT_EQ(recorders.finishCount, 1);
}

TEST_F(Recording, InCompanyItTakesTheTilesWithoutWhatLiesOverThem)
{
    addPlayer("2");
    tap("lutButton");
    advance(1);
    tap("recordButton");
    // Draws frames until the recorded pixel has exactly the colour of that player, since the
    // picture may take a while to get there.
    const auto records = [this](QPoint point, const QString &uid) {
        return waitUntil([&] {
            frames();
            return !recorders.picture.isNull() && recorders.picture.pixel(point) == colourOf(uid).rgb();
        });
    };
    // The middle of the filters' bar, over the other player's picture.
    const QPointF underTheBar(375, driver.rect("closeLutBar").center().y());
    // The bar lies over this point on the screen, yet the recorded pixel must be the other
    // player's. Halved for the smaller window, x goes from 375 to 188.
    ASSERT_TRUE(records((underTheBar / 2).toPoint(), "2"));
    for (const char *button : {"leaveButton", "friendsListButton"})
        EXPECT_FALSE(driver.shows(button)) << button;
    for (const char *button : {"microphone", "gamesListButton"})
        EXPECT_TRUE(driver.shows(button)) << button;
    EXPECT_TRUE(driver.shows("watermark"));
    shot("recording");

    // The others may go, and the window be put away: the pictures keep coming.
    dropPlayer("2");
    window.hide();
    for (int i = 0; i < 3; ++i) {
        // Emptied each time round, so that the picture of an earlier frame cannot pass for a new
        // one.
        recorders.picture = {};
        frames();
        EXPECT_FALSE(recorders.picture.isNull());
    }
}

TEST_F(Recording, NeedsThePermissionAndStopsByItselfAtTheLimit)
{
    // Storage is both taken from the granted permissions and put among the refused ones, so the
    // app has to ask and is turned down.
    phone.permissions.granted.erase(Permission::Storage);
    phone.permissions.refused = {Permission::Storage};
    tap("recordButton");
    tap("recordButton");
    // Each tap asks anew, so one refusal does not settle the matter for good.
    EXPECT_EQ(phone.permissions.requests.count(Permission::Storage), 2);
    EXPECT_EQ(recorders.path, "");

    phone.permissions.refused.clear();
    tap("recordButton");
    // The clock jumps to 298 seconds, and the next second leaves the recording running at 299. The
    // 1.2 seconds after that carry it past 300, where it stops without a tap.
    Clock::instance()->advance(Clock::fromSeconds(298));
    advance(1);
    EXPECT_TRUE(driver.shows("stopSquare"));
    advance(1.2);
    EXPECT_TRUE(driver.shows("recordLayout"));
    EXPECT_EQ(recorders.finishCount, 1);
}

TEST_F(Recording, SavingWaitsForTheFileAndKeepsItUntilItHasWorked)
{
    RecordVideo::instance()->toggleStartRecording();
    RecordVideo::instance()->toggleStartRecording();
    // The recording has stopped but its file is not complete, so it can be neither saved, shared
    // nor thrown away yet.
    for (const char *button : {"onTapSaveToAlbum", "onTapInstagramStoryButton", "onTapCloseRecordLayout"})
        EXPECT_FALSE(driver.canTap(button)) << button;
    recorders.finish();

    phone.album.canSave = false;
    tap("onTapSaveToAlbum");
    EXPECT_TRUE(isNoticed("Couldn't save"));
    // A failed save must keep the file, since the second try below saves the same one.
    EXPECT_TRUE(QFile::exists(recorders.path));
    shot("recording-not-saved");

    phone.album.canSave = true;
    tap("onTapSaveToAlbum");
    EXPECT_TRUE(isNoticed("Saved"));
    ASSERT_EQ(phone.album.saved.size(), 1);
    const auto &[path, album, prefix] = phone.album.saved[0];
    EXPECT_THAT((QStringList{path, album, prefix}), ElementsAre(recorders.path, "Zib", "zib_"));
    // Once the album has its copy, the app's own file goes and the screen closes.
    EXPECT_FALSE(QFile::exists(recorders.path));
    EXPECT_FALSE(driver.shows("recordLayout"));
}

TEST_F(Recording, AStoryLeavesTheScreenOpenAndClosingItDeletesTheFile)
{
    record();
    // A second past the end of the video the preview is still playing, so it starts over by
    // itself.
    advance(videos.lengthSeconds + 1);
    EXPECT_TRUE(driver.shows("preview"));
    EXPECT_EQ(videos.player->state(), VideoPlayer::State::Playing);
    tap("onTapInstagramStoryButton");
    EXPECT_TRUE(isNoticed("no story app"));
    // Without an app to take the story, the player gets a notice and nothing is handed over. The
    // screen stays, so the same button can be tried again.
    EXPECT_THAT(phone.stories.videos, IsEmpty());

    phone.stories.available = true;
    tap("onTapInstagramStoryButton");
    EXPECT_THAT(phone.stories.videos, ElementsAre(recorders.path));
    EXPECT_THAT(analytics.events, Contains("tap_onTapInstagramStory"));

    tap("onTapCloseRecordLayout");
    // Closing the screen lets go of the player as well as deleting the file.
    EXPECT_FALSE(videos.player);
    EXPECT_FALSE(QFile::exists(recorders.path));
    EXPECT_TRUE(driver.shows("innerCircle"));
}

TEST_F(Recording, AFailureEndsItWithANoticeAndTheNextOneWorks)
{
    // With one tap the error arrives while recording, with two it arrives after the stop, while
    // the file is awaited. Both must lead back to the plain record button.
    for (const int taps : {1, 2}) {
        for (int i = 0; i < taps; ++i)
            tap("recordButton");
        recorders.onFinished("the disk is full");
        EXPECT_TRUE(isNoticed("didn't work"));
        EXPECT_FALSE(driver.shows("recordLayout"));
        EXPECT_FALSE(channel.mixedAudioObserver);
        EXPECT_TRUE(driver.shows("innerCircle"));
    }
    // A full recording after the two failures shows that neither left anything behind that blocks
    // the next.
    record();
    EXPECT_TRUE(ok(driver.canTap("onTapSaveToAlbum")));
}

TEST_F(Recording, SigningOutEndsItAndStillOffersTheVideo)
{
    tap("recordButton");
    tapAndSettle("profileButton");
    tapAndSettle("onTapSignOut");
    // Signing out stopped the recording, as no second tap on the button was made.
    EXPECT_EQ(recorders.finishCount, 1);
    // The file is ready only after the sign-out, and the video can still be saved then.
    recorders.finish();
    tap("onTapSaveToAlbum");
    EXPECT_TRUE(isNoticed("Saved"));
}

TEST_F(Recording, KeepsItsLimitWhateverAGameStops)
{
    addPlayer("2");
    tap("recordButton");
    pick("bad_jokes");
    advance(2);
    // The first game ends before it starts, because the other player could not load it. The second
    // one starts and is closed by the other player. Neither end may stop the recording or lose its
    // limit.
    receiveFrom("2", "playerState",
                {{"state", "couldNotLoadGame"}, {"game", "bad_jokes"}, {"gameSelectorUid", selfuid}});
    advance(1);
    pick("bad_jokes");
    ASSERT_TRUE(advanceUntil([] { return room()->isGameStarted(); }, 30));
    say("2", "closeGame", {{"closeGameName", "Player 2"}});
    ASSERT_TRUE(advanceUntil([this] { return gameScene() == nullptr; }, 5));
    EXPECT_TRUE(driver.shows("stopSquare"));

    // The two waits before the second game took 3 seconds, and these steps add 297, which makes
    // 300 even without the time spent in the game.
    Clock::instance()->advance(Clock::fromSeconds(295));
    advance(2);
    EXPECT_TRUE(driver.shows("recordLayout"));
    EXPECT_EQ(recorders.finishCount, 1);
}

TEST_F(Recording, ItEndsOnTimeInAGameAndIsOfferedWhenTheGameIsOver)
{
    addPlayer("2");
    tapAndSettle("gamesListButton");
    tap("whisper_challenge");
    await("performerUIGroup");
    tap("recordButton");
    // The player in a game can still mute and end it.
    tap("microphone");
    // The tap on the microphone still worked while the recording ran.
    EXPECT_TRUE(AudioController::instance()->muteAudio());

    Clock::instance()->advance(Clock::fromSeconds(300));
    advance(1);
    EXPECT_EQ(recorders.finishCount, 1);
    recorders.finish();
    advance(1);
    // The limit stopped the recording and its file is ready, but the screen would cover the game,
    // so it is held back until the game is over.
    EXPECT_FALSE(driver.shows("recordLayout"));
    EXPECT_TRUE(driver.shows("performerUIGroup") || driver.shows("guesserUIGroup") || driver.shows("playAgainButton"));

    // Another recording waits for this one, and the player hears so.
    const QString held = recorders.path;
    tap("recordButton");
    EXPECT_TRUE(isNoticed("once the game is over"));
    EXPECT_TRUE(driver.shows("recordingNotice"));
    shot("recording-held");
    // The tap started no new file, so the held video is still the one to be offered.
    EXPECT_EQ(recorders.path, held);
    EXPECT_FALSE(driver.shows("stopSquare") || driver.shows("recordLayout"));

    tapAndSettle("gamesListButton");
    // Ending the game is enough to bring up the held video, without another tap on the record
    // button.
    tapAndSettle("onTapEndGameWarning");
    await("recordLayout", 2);
}

TEST_F(Recording, WhatTheAppQuitOnIsOfferedAtTheNextStart)
{
    // The date in the name makes this the older of two files left behind. Only the newest is
    // offered after a start, and the older one is deleted.
    const QString older = Application::instance()->persistentDataPath + "/recording_2000-01-01_00-00-00-000.mp4";
    QFile(older).open(QFile::WriteOnly);
    record();
    const QString last = recorders.path;

    // Launches again without closing the screen first, as if the app had quit while it still
    // offered the video.
    launch();
    EXPECT_TRUE(driver.shows("recordLayout"));
    EXPECT_EQ(RecordVideo::instance()->path(), last);
    EXPECT_FALSE(QFile::exists(older));
    tap("onTapCloseRecordLayout");
    EXPECT_FALSE(QFile::exists(last));
    EXPECT_FALSE(driver.shows("recordLayout"));
}
