#include "platform/media/LinuxVideoPlayer.h"
#include "support/ServerProcess.h"

#include <QSignalSpy>

using State = VideoPlayer::State;

/// The real player, with the backend's own clips.
struct VideoPlayerTest : testing::Test
{
    VideoPlayerTest()
    {
        const Json reply = server.call(server.createAccount("viewer"), "content/get", {{"contentId", "laugh"}});
        clip = reply.at("data").at("items").at(0).at("url").get<QString>();
    }

    bool reaches(State state)
    {
        return waitUntil([&] { return player.state() == state; }, 90);
    }

    QByteArray heard() const
    {
        QFile file(sound);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    ServerProcess server;
    QUrl clip;
    QTemporaryDir folder;
    const QString sound = folder.filePath("sound");
    LinuxVideoPlayer player{"filesink sync=true buffer-mode=unbuffered append=true location=" + sound};
    QSignalSpy ready{&player, &VideoPlayer::ready};
    QSignalSpy firstFrame{&player, &VideoPlayer::firstFrameReady};
    QSignalSpy frames{&player, &VideoPlayer::textureChanged};
};

TEST_F(VideoPlayerTest, PreloadsInSilenceThenPlaysFromTheStartOverHttp)
{
    QSignalSpy bufferingStarted(&player, &VideoPlayer::bufferingStarted);
    QSignalSpy bufferingEnded(&player, &VideoPlayer::bufferingEnded);
    player.setVolume(0);
    player.load(clip);
    player.play();
    EXPECT_FALSE(player.isInitialised());
    ASSERT_TRUE(waitUntil([&] { return frames.size() > 20; }));
    player.pause();
    EXPECT_EQ(player.state(), State::Paused);
    EXPECT_EQ(player.videoSize(), player.texture().size());
    const QByteArray silence = heard();
    EXPECT_GT(silence.size(), 0);
    EXPECT_EQ(silence.count('\0'), silence.size());

    player.setVolume(1);
    player.seekToStart();
    player.play();
    ASSERT_TRUE(reaches(State::End));
    const QByteArray all = heard();
    EXPECT_LT(all.count('\0'), all.size());
    EXPECT_GT(bufferingStarted.size(), 0);
    EXPECT_EQ(bufferingStarted.size(), bufferingEnded.size());

    // Only a seek brings more frames now.
    frames.clear();
    player.stop();
    EXPECT_EQ(player.state(), State::Stopped);
    player.play();
    EXPECT_TRUE(waitUntil([&] { return frames.size() > 5; }));
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(firstFrame.size(), 1);
}

TEST_F(VideoPlayerTest, FailsOnWhatIsNoVideoAndGoesOnToPlayAFile)
{
    for (const QUrl &address :
         {clip.resolved({"missing.mp4"}), QUrl::fromLocalFile(server.configPath()), QUrl("nonsense:"), QUrl()}) {
        QSignalSpy failed(&player, &VideoPlayer::failed);
        player.load(address);
        player.play();
        ASSERT_TRUE(reaches(State::Failed)) << address.toString();
        player.stop();
        EXPECT_EQ(failed.size(), 1);
    }

    QFile file(folder.filePath("my \"clip\" #1.mp4"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(server.http("GET", clip.toString()).body);
    file.close();
    player.load(QUrl::fromLocalFile(file.fileName()));
    ASSERT_TRUE(reaches(State::Paused));
    player.play();
    ASSERT_TRUE(waitUntil([&] { return firstFrame.size() == 1; }));

    player.unload();
    player.deleteTexture();
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.texture().isNull());
}
