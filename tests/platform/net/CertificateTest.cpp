/*
 * Checks that four clients, one for HTTP, two for sockets and the video player, give up on a TLS
 * server whose signer they don't know. The server runs on loopback in the test's own process,
 * counts the handshakes that begin and collects whatever arrives decrypted. The shared check wants
 * a reported failure, a handshake that was started and no request bytes. The first test then adds
 * the signer to the default configuration and expects the same request to arrive.
 */
#include "platform/channel/webrtc/JanusSession.h"
#include "platform/media/LinuxVideoPlayer.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtWebSocketClient.h"
#include "support/SceneTest.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>

namespace {

/// A TLS server on loopback whose certificate has the right name, but is signed by itself. It hangs up on any request.
struct Impostor : QSslServer
{
    int visits = 0;
    QByteArray received;

    Impostor()
    {
        QProcess openssl;
        // Key and certificate both go to standard output, so one PEM text holds the two and no
        // file is left behind.
        openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=impostor"
                             " -addext subjectAltName=IP:127.0.0.1");
        EXPECT_TRUE(openssl.waitForFinished());
        const QByteArray pem = openssl.readAllStandardOutput();

        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(pem));
        configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
        // This concerns a certificate asked of the clients, not the clients' check of this server.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        setSslConfiguration(configuration);

        // Counted when a handshake starts, because a client that refuses the certificate may break
        // it off before it completes.
        connect(this, &QSslServer::startedEncryptionHandshake, [this](QSslSocket *peer) {
            ++visits;
            connect(peer, &QSslSocket::readyRead, [this, peer] {
                received += peer->readAll();
                peer->disconnectFromHost();
            });
        });
        listen(QHostAddress::LocalHost);
    }

    QString url(const QString &scheme) const { return QString("%1://127.0.0.1:%2/").arg(scheme).arg(serverPort()); }
};

class CertificateTest : public SceneTest
{
protected:
    /// The client came, gave up, and told the server nothing.
    void expectRefusal(const std::function<bool()> &hasFailed)
    {
        EXPECT_TRUE(waitUntil(hasFailed));
        // Without this, a client that failed before it ever connected would pass as well.
        EXPECT_GT(impostor.visits, 0);
        EXPECT_EQ(impostor.received, "");
    }

    Impostor impostor;
};

TEST_F(CertificateTest, TheHttpClientRefusesAnUnknownSignerAndTakesAKnownOne)
{
    QtHttpClient http;
    bool isDone = false;
    http.send({"GET", impostor.url("https")}, [&](const auto &) { isDone = true; });
    expectRefusal([&] { return isDone; });

    // The signer was all that was wrong with the server.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(impostor.sslConfiguration().localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // A new client, made after the default changed, so that it starts out with the added signer.
    QtHttpClient trustingHttp;
    trustingHttp.send({"GET", impostor.url("https")}, [](const auto &) {});
    EXPECT_TRUE(waitUntil([&] { return impostor.received.startsWith("GET /"); }));
    // The default configuration belongs to the whole process, so it's put back before other tests
    // run.
    QSslConfiguration::setDefaultConfiguration(usual);
}

TEST_F(CertificateTest, TheBackendsSocketRefusesIt)
{
    QtWebSocketClient webSockets;
    // The cookie travels in the upgrade request, so it would show in `received` if the client went
    // on after the handshake.
    const QSignalSpy failed(webSockets.open(impostor.url("wss"), {{"Cookie", "session=1"}}, 5), &WebSocket::failed);
    expectRefusal([&] { return !failed.isEmpty(); });
}

TEST_F(CertificateTest, TheVideoServersSocketRefusesIt)
{
    const JanusSession session(impostor.url("wss"), "application id");
    const QSignalSpy lost(&session, &JanusSession::lost);
    expectRefusal([&] { return !lost.isEmpty(); });
}

TEST_F(CertificateTest, TheVideoPlayerRefusesIt)
{
    LinuxVideoPlayer player("fakesink");
    player.load(impostor.url("https"));
    expectRefusal([&] { return player.state() == VideoPlayer::State::Failed; });
}

} // namespace
