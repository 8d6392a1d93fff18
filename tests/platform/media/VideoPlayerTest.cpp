/*
 * Runs the player on a clip from a local backend, on a downloaded copy of it, and on addresses and
 * servers that fail. Decoded sound goes to a file in a temporary folder, so a test can tell
 * silence from sound by its bytes, while signal spies count frames and events. For a hanging host,
 * a small TCP server stops partway through its answer; the test waits in real time until frames
 * cease, then moves the engine's clock past the player's patience.
 */
#include "platform/media/LinuxVideoPlayer.h"
#include "support/SceneTest.h"
#include "support/ServerProcess.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

using State = VideoPlayer::State;

/// The real player, with the backend's own clips, on the engine's clock.
struct VideoPlayerTest : SceneTest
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
    // Must be declared before player, whose sink description contains it. Unbuffered writes let
    // heard() see sound while the clip still plays, and appending keeps what came before a seek.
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
    // An empty file would also hold no sound, so some bytes must have come, and all of them zero.
    EXPECT_GT(silence.size(), 0);
    EXPECT_EQ(silence.count('\0'), silence.size());

    player.setVolume(1);
    player.seekToStart();
    player.play();
    ASSERT_TRUE(reaches(State::End));
    const QByteArray all = heard();
    // The file still begins with the silence, so it is enough that some byte is not zero.
    EXPECT_LT(all.count('\0'), all.size());
    EXPECT_GT(bufferingStarted.size(), 0);
    EXPECT_EQ(bufferingStarted.size(), bufferingEnded.size());

    // Only a seek brings more frames now.
    frames.clear();
    player.stop();
    EXPECT_EQ(player.state(), State::Stopped);
    player.play();
    EXPECT_TRUE(waitUntil([&] { return frames.size() > 5; }));
    // Counted since the fixture was made: the seek, the stop and the replay must not bring either
    // signal again.
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(firstFrame.size(), 1);
}

TEST_F(VideoPlayerTest, FailsOnWhatIsNoVideoAndGoesOnToPlayAFile)
{
    for (const QUrl &address :
         {clip.resolved({"missing.mp4"}), QUrl::fromLocalFile(server.configPath()), QUrl("nonsense:"), QUrl()}) {
        // Made anew for each address, so one failure is expected per pass, even after stop().
        QSignalSpy failed(&player, &VideoPlayer::failed);
        player.load(address);
        player.play();
        ASSERT_TRUE(reaches(State::Failed)) << address.toString();
        player.stop();
        EXPECT_EQ(failed.size(), 1);
    }

    // An unescaped # in an address would start a fragment and cut the file name short.
    QFile file(folder.filePath("my \"clip\" #1.mp4"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(server.http("GET", clip.toString()).body);
    file.close();
    player.load(QUrl::fromLocalFile(file.fileName()));
    // Loading alone, without play(), has to end in Paused.
    ASSERT_TRUE(reaches(State::Paused));
    player.play();
    ASSERT_TRUE(waitUntil([&] { return firstFrame.size() == 1; }));

    player.unload();
    player.deleteTexture();
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.texture().isNull());
}

namespace {

/// A clip's web server that sends the same start of an answer to every request, and then nothing more.
class StallingServer : public QTcpServer
{
public:
    explicit StallingServer(QByteArray answer)
        : _answer(std::move(answer))
    {
        // No port is given, so the system picks a free one, which address() reads back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = nextPendingConnection()) {
                connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
                    peer->readAll();
                    _isAsked = true;
                    // A request may arrive in several pieces; the property on the socket keeps the
                    // answer to one per connection.
                    if (!peer->property("answered").toBool())
                        peer->write(_answer);
                    peer->setProperty("answered", true);
                });
                // Writing only queues the bytes, so the answer counts as sent once the socket's
                // own queue is empty. An empty answer never gets here, which is why isDone()
                // handles it apart.
                connect(peer, &QTcpSocket::bytesWritten, peer,
                        [this, peer] { _isAnswered = peer->bytesToWrite() == 0; });
            }
        });
    }

    QUrl address() const { return QUrl(QString("http://127.0.0.1:%1/clip.mp4").arg(serverPort())); }
    /// It has been asked, and has sent all it will.
    bool isDone() const { return _isAsked && (_answer.isEmpty() || _isAnswered); }

private:
    QByteArray _answer;
    bool _isAsked = false;
    bool _isAnswered = false;
};

QByteArray answerOf(const QByteArray &clip, qsizetype sent)
{
    // The header promises the whole clip however little is sent, so the client goes on waiting: a
    // clip of 100000 bytes cut at 50000 still announces 100000. The cut must not exceed the clip's
    // size.
    return "HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " + QByteArray::number(clip.size())
        + "\r\n\r\n" + clip.first(sent);
}

} // namespace

// A server that hangs keeps its connection open, so the player is given up on by what it shows. GStreamer's own
// time-out took 15 s for a server that never answered and for a clip cut halfway, and 60 s for an answer with no body.
TEST_F(VideoPlayerTest, AClipWhoseServerStallsFailsAfterThePlayersPatience)
{
    const QByteArray whole = server.http("GET", clip.toString()).body;
    ASSERT_GT(whole.size(), 10'000);
    const struct
    {
        const char *name;
        QByteArray answer;
        bool isReady;
    } stalls[] = {
        {"accepts and never answers", {}, false},
        {"answers with its headers only", answerOf(whole, 0), false},
        {"stops halfway through the clip", answerOf(whole, whole.size() / 2), true},
    };
    for (const auto &stall : stalls) {
        SCOPED_TRACE(stall.name);
        StallingServer stalling(stall.answer);
        QSignalSpy failed(&player, &VideoPlayer::failed);
        // This spy belongs to the fixture and would otherwise keep the count of the pass before.
        ready.clear();
        player.load(stalling.address());
        player.play();
        // The player takes what the server sends in real time, while the engine's clock stands still.
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        const QMetaObject::Connection onFrame
            = QObject::connect(&player, &VideoPlayer::textureChanged, &owner, [&] { sinceFrame.restart(); });
        ASSERT_TRUE(waitUntil([&] { return stalling.isDone() && sinceFrame.elapsed() > 1000; }, 60));
        // The handler refers to sinceFrame, which ends with this pass.
        QObject::disconnect(onFrame);
        EXPECT_EQ(ready.size(), stall.isReady ? 1 : 0);

        // One second short of the patience nothing may fail yet; 1.5 more puts the clock half a
        // second past it. If the patience were 10, that would be 9 and then 10.5.
        advance(VideoPlayer::patienceSeconds - 1);
        EXPECT_TRUE(failed.isEmpty());
        advance(1.5);
        EXPECT_EQ(failed.size(), 1);
        EXPECT_EQ(player.state(), State::Failed);
        player.unload();
    }
}
