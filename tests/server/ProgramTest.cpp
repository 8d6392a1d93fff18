/*
 * Runs the real server program and checks it across restarts, stops, failed writes and bad or
 * unusual start options. Most tests use the fixture's running server and change its state through
 * calls, sockets or SQL, then look at what clients and the process report. The proxy test builds
 * its own ServerProcess instead, because it needs video and a public URL among the start options.
 */
#include "TestSocket.h"

#include <QTcpSocket>

namespace {

using ServerProgram = ServerTest;

TEST_F(ServerProgram, WhatItAcknowledgedSurvivesAKill)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    const Json config = server.config();
    server.makeFriends(ann, bob);
    server.joinClub(ann);
    const Json tableId = get(ann, "channels/get/", {{"channelFilter", "vorenta"}})["channels"][0]["channelId"];
    get(ann, "channelevents/subscribe", {{"channelIds", tableId}});
    get(nobody, "email/request", {{"authId", ann.email}});

    QStringList sent;
    // Each restart follows directly on a reply, so a message that was acknowledged before it was
    // stored would be missing from the list 0, 1, 2 compared below.
    for (int i = 0; i < 3; ++i) {
        sent.append(QString::number(i));
        get(ann, "message/send", {{"toUserId", bob.userId}, {"message", sent.last()}});
        ASSERT_TRUE(server.restart());
    }

    EXPECT_EQ(server.config(), config);
    EXPECT_EQ(pluck(get(bob, "messages/get", {{"fromUserId", ann.userId}})["messages"], "message"), sent);
    EXPECT_EQ(userSeenBy(ann, bob)["isFriend"], true);
    get(nobody, "email/verify", {{"authId", ann.email}, {"emailCode", server.lastCode(ann.email)}});
    // The watcher opens first, so it is there when the guest joins the table. Ann and cy are not
    // friends, so this status depends on the subscription made before the restarts.
    TestSocket watcher(server, ann), guest(server, server.createAccount("cy"), tableId.get<QString>());
    EXPECT_EQ(watcher.take("status").size(), 1u);
}

TEST_F(ServerProgram, AChangeThatCannotBeStoredIsNeitherAcknowledgedNorTold)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    get(ann, "friend/invite", {{"invitedUserId", bob.userId}});
    TestSocket socket(server, ann);

    // The trigger fails every insert into friends while other tables stay writable. It comes after
    // the invitation, which must be stored for bob to have something to accept.
    runSql("CREATE TRIGGER diskFull BEFORE INSERT ON friends BEGIN SELECT raise(ABORT, 'full'); END");
    EXPECT_TRUE(refuses(bob, "invite/set", {{"invitingUserId", ann.userId}, {"isAcceptInvite", true}}));
    EXPECT_TRUE(socket.take("invite").empty());
    // The refused acceptance must leave the invitation pending, so nothing of the change may stay
    // behind.
    EXPECT_EQ(userSeenBy(bob, ann)["isInvite"], true);
}

TEST_F(ServerProgram, AStopWhileAppsTalkEndsCleanlyEveryTime)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    server.makeFriends(ann, bob);
    const QByteArray signUp = toUtf8(
        {{"authType", "e"}, {"authId", "late@example.org"}, {"authToken", "long enough"}, {"authAction", "signUp"}});
    for (int round = 0; round < 20; ++round) {
        TestSocket talker(server, ann, "party"), listener(server, bob, "party");
        // A raw socket is used because server.call() returns the reply, and here the stop should
        // come while the sign-up may still be in progress.
        QTcpSocket slowWork;
        slowWork.connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(slowWork.waitForConnected());
        slowWork.write("POST /tandor/user/connect HTTP/1.1\r\nHost: x\r\nContent-Length: "
                       + QByteArray::number(signUp.size()) + "\r\n\r\n" + signUp);
        // Without an event loop running, the request could still sit in Qt's buffer, so it is
        // pushed out before the frames start.
        slowWork.waitForBytesWritten();
        for (int i = 0; i < 300; ++i) {
            talker.send("game", {{"round", round}, {"i", i}});
            listener.send("playerState", {{"i", i}});
        }
        ASSERT_TRUE(server.stop()) << "round " << round << "\n" << server.log();
        // Qt logs this text when something reads or writes a device that is already closed, so it
        // reveals a wrong order of shutdown.
        EXPECT_FALSE(server.log().contains("device not open")) << server.log();
        ASSERT_TRUE(server.start());
    }
}

// So that an app can tell a stop from a broken link.
TEST_F(ServerProgram, AStopTellsEveryAppThatTheServerGoesAway)
{
    const Account ann = server.createAccount("ann");
    TestSocket socket(server, ann, "party");
    ASSERT_TRUE(server.stop());
    // The close may reach this side after stop() has returned, so the state is polled.
    EXPECT_TRUE(waitUntil([&] { return !socket.isOpen(); }));
    EXPECT_EQ(socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
}

TEST_F(ServerProgram, ABadStartIsOneLineAndExitCodeTwo)
{
    const QString other = server.dataDir() + "-other";
    // Each entry has one thing wrong, such as an unknown option, a port above 65535, or the port
    // or data directory that the fixture's server is using at that moment.
    for (const QStringList &arguments : QList<QStringList>{
             {},
             {"--data", other, "--frobnicate"},
             {"--data", other, "--port", "70000"},
             {"--data", other, "--port", QString::number(server.port())},
             {"--data", other, "--public-url", "http://plain.example.org"},
             {"--data", other, "--media-address", "somewhere"},
             {"--data", server.dataDir()},
             {"--data", server.configPath()},
         }) {
        QProcess process;
        process.start(programPath("zib-server"), arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ');
        EXPECT_EQ(process.readAllStandardError().count('\n'), 1) << arguments.join(' ');
    }
}

TEST(ServerBehindAProxy, FriendsAreGivenOnlyThePublicAddress)
{
    ServerProcess server(ServerProcess::Video::On, {"--public-url", "https://zib.example.org:8443/"});
    const QByteArray settings = readFile(server.dataDir() + "/friends.json");
    EXPECT_FALSE(settings.contains("127.0.0.1"));
    EXPECT_EQ(parseJson(settings)["URL_API_TANDOR"], "https://zib.example.org:8443/tandor/");
    // The wss scheme follows from https, and the slash that ends the given URL must not be doubled
    // when a path is added.
    EXPECT_EQ(parseJson(settings)["URL_WEBSOCKET_QUILLO"], "wss://zib.example.org:8443/quillo");

    // The host has copied the video path into the proxy's settings, so it must stay.
    EXPECT_THAT(parseJson(settings).value("URL_VIDEO_CHANNEL", ""),
                testing::MatchesRegex("wss://zib.example.org:8443/video/[0-9a-f]{32}"));
    ASSERT_TRUE(server.restart());
    // Comparing the whole file also covers the 32 random-looking hex digits of the video path,
    // which a restart must not draw anew.
    EXPECT_EQ(readFile(server.dataDir() + "/friends.json"), settings);

    Json reply
        = server.call(server.createAccount("ann"), "content/new", {{"bucket", "contentugc"}, {"extension", "jpg"}});
    EXPECT_TRUE(reply["data"]["url"].get<QString>().startsWith("https://zib.example.org:8443/bucket/")) << reply;
}

} // namespace
