/*
 * Puts a real video server through what it must refuse: a session with an unknown pass, and a
 * holder of the application id who lists or destroys rooms, subscribes unseen or asks for
 * recordings. Insider opens a session, attaches a handle once that is open, then sends one request
 * at a time; attaching and answers fill the same slot, which its waits watch. The other tests
 * cover a taken port, who owns a listener, and a backend that is killed and started again.
 */
#include "ChannelTest.h"
#include "SignedInDevice.h"

#include "platform/channel/webrtc/JanusHandle.h"
#include "server/video/Listener.h"
#include "support/ServerProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QTcpServer>

#include <unistd.h>

namespace {

/// Has the application id, and asks the video server for what no app would.
class Insider
{
public:
    explicit Insider(const QUrl &server)
        : _session(server, LocalVideoServer::applicationId)
    {
        QObject::connect(&_session, &JanusSession::opened, [this] {
            _handle.emplace(_session);
            QObject::connect(&*_handle, &JanusHandle::attached, [this] { _answer.emplace(); });
            QObject::connect(&*_handle, &JanusHandle::failed, [this](const QString &why) {
                _answer = {{{"error", why}}};
            });
        });
        EXPECT_TRUE(waitUntil([this] { return _answer.has_value(); }));
    }

    QJsonObject ask(const QJsonObject &request)
    {
        if (!_handle)
            return {};
        // Without this, the empty object left by attaching, or the last answer, would end the wait
        // at once.
        _answer.reset();
        _handle->request(request, [this](const QJsonObject &data, const QString &) { _answer = data; });
        // An answer that never comes gives an empty object, which holds no list, no error and no
        // "created", so silence fails the checks below instead of passing for a refusal.
        return waitUntil([this] { return _answer.has_value(); }) ? *_answer : QJsonObject();
    }

private:
    // Declared first and so destroyed last, as the callbacks of the session and the handle write
    // to it. The handle goes before the session it was made on.
    std::optional<QJsonObject> _answer;
    JanusSession _session;
    std::optional<JanusHandle> _handle;
};

} // namespace

using VideoServerTest = ChannelTest;

TEST_F(VideoServerTest, nothingWorksWithoutAPassThatWasLetIn)
{
    JanusSession session(server.janus.url(), "a guess");
    QString refusal;
    QObject::connect(&session, &JanusSession::lost, [&](const QString &reason) { refusal = reason; });
    ASSERT_TRUE(waitUntil([&] { return !refusal.isEmpty(); }));
    EXPECT_TRUE(refusal.startsWith("Unauthorized")) << refusal;
}

TEST_F(VideoServerTest, evenWithItAChannelCannotBeListedDestroyedOrWatchedUnseen)
{
    ASSERT_TRUE(startCall());
    Insider insider(server.janus.url());
    EXPECT_TRUE(insider.ask({{"request", "list"}}).value("list") == QJsonArray());
    EXPECT_TRUE(insider.ask({{"request", "destroy"}, {"room", "party"}, {"secret", ""}}).contains("error"));
    EXPECT_TRUE(
        insider
            .ask({{"request", "join"}, {"ptype", "subscriber"}, {"room", "party"}, {"feed", QString::number(ann.uid)}})
            .contains("error"));
    // An error in the answer is not enough: the refused destroy must have left the call running.
    EXPECT_TRUE(areInCall());
}

TEST_F(VideoServerTest, nobodyMakesItWriteToTheHostsDisk)
{
    const QTemporaryDir target;
    Insider insider(server.janus.url());
    // One folder that exists and one that would have to be made: even an empty "new" left in the
    // target fails the last check.
    for (const QString &room : {target.path(), target.filePath("new")}) {
        const QJsonObject answer
            = insider.ask({{"request", "create"}, {"room", room}, {"record", true}, {"rec_dir", room}});
        ASSERT_TRUE(answer["videoroom"] == "created");
        ann.channel.join(room);
        bob.channel.join(room);
        ASSERT_TRUE(waitUntil([&] { return ann.events.contains("joined " + room); }));
        // Once bob has a frame from ann, media has passed through the room, so a recording would
        // have had something to write.
        ASSERT_TRUE(waitUntil([&] { return bob.members.value(ann.uid).frameCount > 0; }));
    }
    EXPECT_TRUE(QDir(target.path()).isEmpty());
}

TEST_F(VideoServerTest, aTakenPortIsReported)
{
    const QTemporaryDir folder;
    VideoServer second({.folder = folder.path(), .port = quint16(server.janus.url().port())});
    EXPECT_FALSE(second.start());
    EXPECT_TRUE(second.errorString().contains("is taken"));
}

// Tests run side by side, so a port that was free a moment ago may be another program's by the time Janus binds it.
TEST_F(VideoServerTest, onlyTheChildsOwnListenerCountsAsServing)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    EXPECT_TRUE(listensOnLoopback(getpid(), other.serverPort()));
    // Same port, other process: an open port alone does not count.
    EXPECT_FALSE(listensOnLoopback(server.janus.processId(), other.serverPort()));
    EXPECT_TRUE(listensOnLoopback(server.janus.processId(), server.janus.url().port()));
    other.close();
    EXPECT_FALSE(listensOnLoopback(getpid(), other.serverPort()));
}

// It comes back knowing no pass: each device is let in again as its socket comes back.
TEST(BackendVideoTest, theVideoServerDiesWithTheBackendAndComesBackAtTheSameAddress)
{
    ServerProcess backend(ServerProcess::Video::On);
    SignedInDevice ann(backend, backend.createAccount("ann"));
    SignedInDevice bob(backend, backend.createAccount("bob"));
    ASSERT_TRUE(waitUntil([&] { return !ann.peer.members.isEmpty(); }));

    backend.kill();
    // Ann must first lose bob, or his entry from before the kill would satisfy the last wait.
    ASSERT_TRUE(waitUntil([&] { return ann.peer.members.isEmpty(); }));
    ASSERT_TRUE(backend.start());
    ann.reconnect();
    bob.reconnect();
    EXPECT_TRUE(waitUntil([&] { return ann.peer.members.contains(bob.peer.uid); }));
}
