/*
 * Checks a saved recording against what the host's screen showed during the call, and that two
 * apps in the demo lobby meet by typing the same channel name. The helpers work in canvas units,
 * so a spot found on the live screen can be looked up in a frame of the video as well. Colours
 * prove who is in the picture, and tones prove who is in the sound.
 */
#include "party/Party.h"
#include "party/Pixels.h"
#include "platform/engine/Window.h"
#include "support/face/DrawnFaces.h"
#include "support/media/DecodedVideo.h"

#include <QDir>
#include <QElapsedTimer>

using testing::UnorderedElementsAre;

namespace {

/// A spot on the wall above that player's head, in canvas units. A narrow picture has a blur on either side.
QPoint wallOf(AppProcess &viewer, const QString &uid)
{
    const Json rect = viewer.request({{"wait", uid}}).value("rect", Json{0, 0, 0, 0});
    return {rect[0].get<int>() + rect[2].get<int>() / 2, rect[1].get<int>() + 12};
}

QColor colourAt(const QImage &picture, QPoint onCanvas)
{
    // Scaling ignores the proportions, so a grab and a video frame of different sizes both match
    // the canvas.
    return picture.scaled(Window::canvasSize).pixelColor(onCanvas);
}

QStringList videosIn(const QString &folder)
{
    QStringList paths;
    // Subfolders are not searched, so a count for the profile leaves out the album inside it.
    for (const QFileInfo &file : QDir(folder).entryInfoList({"*.mp4"}))
        paths += file.filePath();
    return paths;
}

/// A recording needs some length.
void letItRun(const QElapsedTimer &timer, int seconds)
{
    EXPECT_TRUE(waitUntil([&] { return timer.hasExpired(seconds * 1000LL); }));
}

} // namespace

TEST(RecordingParty, ASavedVideoHasBothPlayersTheirVoicesAndAFilter)
{
    Party party;
    ASSERT_TRUE(party.gather(2));
    Player &host = party[0];
    Player &guest = party[1];
    for (Player &player : party.players)
        ASSERT_TRUE(player.perform({{"tone", player.tone}}));
    // The guest's voice has to reach the host before the recording starts, or the video could lack
    // it.
    ASSERT_TRUE(host.perform({{"heard", {guest.tone}}, {"seconds", 20}}));

    ASSERT_TRUE(guest.tap("lutButton"));
    ASSERT_TRUE(guest.tap("inverted"));
    EXPECT_FALSE(guest.shows("profileButton"));
    // Flips each channel, so Ben's #78c8b4 becomes #87374b; the flipped alpha is ignored.
    const QColor inverted(~guest.colour.rgb());
    const QPoint guestsWall = wallOf(host, guest.uid());
    ASSERT_TRUE(waitUntil([&] { return !differ(colourAt(host.grab(), guestsWall), inverted); }));
    guest.shot("record-filters");

    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(host.tap("recordButton"));
    // The recording began somewhere between the timer's start and this moment, which gives its
    // length a lower and an upper bound. Say the first tap returns at 0.3 s, and the second goes
    // out at 4.0 s and returns at 4.2 s: atLeast is 3.7 and atMost 4.2, so lengths between 2.7 and
    // 4.7 s pass.
    const double startedBy = double(timer.elapsed()) / 1000;
    EXPECT_TRUE(host.waitGone("leaveButton"));
    EXPECT_TRUE(host.shows("microphone"));
    letItRun(timer, int(startedBy) + 4);
    host.shot("record-running");
    const double atLeast = double(timer.elapsed()) / 1000 - startedBy;
    ASSERT_TRUE(host.tap("recordButton"));
    const double atMost = double(timer.elapsed()) / 1000;
    ASSERT_TRUE(host.wait("preview"));
    host.shot("record-layout");
    ASSERT_TRUE(host.tap("onTapSaveToAlbum"));
    ASSERT_TRUE(host.wait("recordingNotice", "Saved"));
    EXPECT_TRUE(host.wait("leaveButton"));
    EXPECT_EQ(videosIn(host.profile()).size(), 0);

    const QStringList album = videosIn(host.profile() + "/Videos/Zib");
    ASSERT_EQ(album.size(), 1);
    const DecodedVideo video(album[0]);
    for (const double length : {video.pictureSeconds(), video.soundSeconds()}) {
        EXPECT_GT(length, atLeast - 1);
        EXPECT_LT(length, atMost + 0.5);
    }
    const QImage picture = video.pictureAt(2);
    EXPECT_FALSE(differ(colourAt(picture, guestsWall), inverted));
    EXPECT_FALSE(differ(colourAt(picture, wallOf(host, host.uid())), host.colour));
    // A busy machine may leave a gap here or there.
    QList<QList<int>> pitches;
    // Looks at 15 moments from 0 to 2.8 s; one with exactly the two tones is enough.
    for (int fifth = 0; fifth < 15; ++fifth)
        pitches += video.pitchesAt(fifth / 5.0);
    EXPECT_THAT(pitches, testing::Contains(UnorderedElementsAre(host.tone, guest.tone)));
    if (const QString path = shotPath("record-video"); !path.isEmpty())
        picture.save(path);

    // Quitting in the middle of one leaves it playable.
    ASSERT_TRUE(host.tap("recordButton"));
    timer.start();
    letItRun(timer, 2);
    ASSERT_EQ(host.quit(), 0);
    // Nobody saved this one, so it is looked for in the profile itself and not in the album.
    const QStringList left = videosIn(host.profile());
    ASSERT_EQ(left.size(), 1);
    EXPECT_GT(DecodedVideo(left[0]).pictureSeconds(), 0.5);
}

TEST(DemoLobby, TwoAppsMeetByAChannelsName)
{
    const ServerProcess server(ServerProcess::Video::On);
    std::array<AppProcess, 2> apps;
    for (AppProcess &app : apps) {
        app.start({"--config", server.configPath(), "--camera", DrawnFaces::path("smile"), "--demo-lobby"});
        ASSERT_TRUE(app.type("ChannelName", "workshop\n"));
    }
    const auto room = [](AppProcess &app) { return app.request({{"room", true}}); };
    // A reply without the list counts as empty, so the wait goes on.
    ASSERT_TRUE(waitUntil([&] { return room(apps[1]).value("uids", Json()).size() == 2; }));
    const QString other = room(apps[1]).value("selfuid", QString());
    // Both cameras show the same drawing, whose corner pixel gives the wall's colour.
    const QColor wall = DrawnFaces::picture("smile").pixelColor(0, 0);
    EXPECT_TRUE(waitUntil([&] { return !differ(colourAt(apps[0].grab(), wallOf(apps[0], other)), wall); }));
    for (AppProcess &app : apps)
        EXPECT_EQ(app.quit(), 0);
}
