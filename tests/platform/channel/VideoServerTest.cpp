#include "ChannelTest.h"

#include "platform/channel/webrtc/JanusHandle.h"
#include "support/ServerProcess.h"

#include <QJsonArray>

using VideoServerTest = ChannelTest;

TEST_F(VideoServerTest, nothingWorksWithoutTheApplicationId)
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
    JanusSession session(server.janus.url(), LocalVideoServer::applicationId);
    std::optional<JanusHandle> handle;
    std::optional<QJsonObject> answer;
    QObject::connect(&session, &JanusSession::opened, [&] {
        handle.emplace(session);
        QObject::connect(&*handle, &JanusHandle::attached, [&] { answer.emplace(); });
        QObject::connect(&*handle, &JanusHandle::failed, [&](const QString &why) { answer = {{{"error", why}}}; });
    });
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    const auto ask = [&](const QJsonObject &request) {
        answer.reset();
        handle->request(request, [&](const QJsonObject &data, const QString &) { answer = data; });
        return waitUntil([&] { return answer.has_value(); }) ? *answer : QJsonObject();
    };

    EXPECT_TRUE(ask({{"request", "list"}}).value("list") == QJsonArray());
    EXPECT_TRUE(ask({{"request", "destroy"}, {"room", "party"}, {"secret", ""}}).contains("error"));
    EXPECT_TRUE(
        ask({{"request", "join"}, {"ptype", "subscriber"}, {"room", "party"}, {"feed", QString::number(ann.uid)}})
            .contains("error"));
    EXPECT_TRUE(areInCall());
}

TEST_F(VideoServerTest, aTakenPortIsReported)
{
    const QTemporaryDir folder;
    VideoServer second({.folder = folder.path(), .applicationId = "id", .port = quint16(server.janus.url().port())});
    EXPECT_FALSE(second.start());
    EXPECT_TRUE(second.errorString().contains("is taken"));
}

TEST(BackendVideoTest, theVideoServerDiesWithTheBackendAndComesBackAtTheSameAddress)
{
    ServerProcess backend(ServerProcess::Video::On);
    const Json config = backend.config();
    const QUrl url(config.at("URL_VIDEO_CHANNEL").get<QString>());
    BarePeer ann(url, config.at("API_VIDEO_CHANNEL").get<QString>());
    BarePeer bob(url, config.at("API_VIDEO_CHANNEL").get<QString>());
    ann.channel.join("party");
    bob.channel.join("party");
    ASSERT_TRUE(waitUntil([&] { return !ann.members.isEmpty(); }));

    backend.kill();
    ASSERT_TRUE(waitUntil([&] { return ann.members.isEmpty(); }));
    ASSERT_TRUE(backend.start());
    EXPECT_TRUE(waitUntil([&] { return ann.members.contains(bob.uid); }));
}
