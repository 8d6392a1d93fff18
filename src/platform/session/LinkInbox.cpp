/*
 * Passes a link between processes as one line of UTF-8 over a local socket. Both sides derive the
 * socket's path from the profile: the constructor listens there, and deliver() connects and
 * writes. The listener takes a single line per sender, brings the window forward and raises the
 * link.
 */
#include "platform/session/LinkInbox.h"

#include "platform/engine/Application.h"
#include "platform/engine/Window.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

constexpr int timeoutMs = 3000;
constexpr qint64 longestLink = 4096;

QString socketPath(const QString &profile)
{
    // The canonical path makes a symlink to the profile and the folder itself lead to the same
    // socket.
    const QString path = QDir(QDir(profile).canonicalPath()).filePath("links.socket");
    // The path of a socket is limited to 108 bytes, of which Qt needs some for a temporary folder.
    if (path.toUtf8().size() < 90)
        return path;
    // From 90 bytes on, the name is a digest: 24 hex digits after "zib-", so 28 characters however
    // long the profile's path is.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath())).filePath("zib-" + digest);
}

bool reach(QLocalSocket &socket, const QString &path)
{
    socket.connectToServer(path);
    return socket.waitForConnected(timeoutMs);
}

void receive(QLocalSocket *sender)
{
    // A link may arrive in pieces; each readyRead tries again until the line end is there.
    if (!sender->canReadLine())
        return;
    const QString link = QString::fromUtf8(sender->readLine().trimmed());
    sender->disconnectFromServer();

    Window *window = Window::instance();
    window->setWindowStates(window->windowStates().setFlag(Qt::WindowMinimized, false));
    window->requestActivate();
    Application::instance()->onLink.raise(link);
}

} // namespace

LinkInbox::LinkInbox(const QString &profile)
{
    const QString path = socketPath(profile);
    // The probe sends no line, so the process that accepts it raises nothing.
    if (QLocalSocket probe; reach(probe, path))
        return;

    QLocalServer::removeServer(path); // What a crash has left.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(path))
        qInfo().noquote() << "[LinkInbox] Links from the desktop won't arrive:" << _server.errorString();

    QObject::connect(&_server, &QLocalServer::newConnection, &_server, [this] {
        while (QLocalSocket *sender = _server.nextPendingConnection()) {
            sender->setReadBufferSize(longestLink);
            QObject::connect(sender, &QLocalSocket::readyRead, sender, [sender] { receive(sender); });
            QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        }
    });
}

bool LinkInbox::deliver(const QString &profile, const QString &link)
{
    QLocalSocket socket;
    if (!reach(socket, socketPath(profile)))
        return false;
    socket.write(link.toUtf8() + '\n');
    return socket.waitForBytesWritten(timeoutMs);
}
