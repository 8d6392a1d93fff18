#include "server/video/VideoServer.h"

#include "server/video/JanusFolder.h"
#include "server/video/Listener.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QRandomGenerator>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto startTimeout = 20s;
constexpr auto restartDelay = 500ms;
constexpr int portTries = 5;

} // namespace

VideoServer::VideoServer(Options options, QObject *parent)
    : QObject(parent)
    , _options(std::move(options))
{
    const QDir folder(QDir(_options.folder).absolutePath());
    _process.setProgram(QStringLiteral(ZIB_JANUS_PROGRAM));
    _process.setArguments({"--configs-folder=.", "--config=janus.jcfg"});
    _process.setWorkingDirectory(folder.path());
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.setStandardOutputFile(folder.filePath("janus.log"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QStringLiteral("./") + JanusFolder::loopbackShim);
    _process.setProcessEnvironment(environment);

    // The kernel ends the child even when we are killed outright.
    _process.setChildProcessModifier([parentId = getpid()] {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parentId)
            _exit(1);
    });

    _restartTimer.setSingleShot(true);
    connect(&_restartTimer, &QTimer::timeout, this, [this] { _process.start(); });
    connect(&_process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            _onEnded();
    });
}

VideoServer::~VideoServer()
{
    stop();
}

bool VideoServer::start()
{
    // A port of our choosing that another program takes before Janus binds it is worth another try.
    // Left to choose, it prefers the port of its last run, where running apps will be looking for it.
    const bool isPortChosen = _options.port == 0;
    quint16 preferred = isPortChosen ? JanusFolder::lastPort(_options.folder) : _options.port;
    for (int attempt = 1;; ++attempt) {
        if (!_claimPort(preferred))
            return _fail(QStringLiteral("port %1 is taken").arg(_options.port));
        if (!_claimAdminPort())
            return _fail("no port is free for its admin socket");
        if (!JanusFolder::write(_options, _adminPort, _adminSecret))
            return _fail("can't write its settings to " + _options.folder);
        _process.start();
        if (!_process.waitForStarted())
            return _fail(_process.program() + ": " + _process.errorString());
        if (_waitUntilServing())
            break;
        if (!isPortChosen || attempt == portTries || _process.state() != QProcess::NotRunning)
            return _fail("see " + QDir(_options.folder).filePath("janus.log"));
        qInfo() << "[VideoServer] Port" << _options.port << "was taken before Janus could listen on it";
        preferred = _options.port = 0;
    }
    _isWatching = true;
    return true;
}

// Janus keeps nothing that needs saving, and would take seconds to end by itself.
void VideoServer::stop()
{
    _isWatching = false;
    _restartTimer.stop();
    _process.kill();
    _process.waitForFinished();
}

QUrl VideoServer::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(_options.port));
}

QUrl VideoServer::adminUrl() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(_adminPort));
}

// A new secret for every start: only this process and its child ever know it.
bool VideoServer::_claimAdminPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return false;
    _adminPort = probe.serverPort();
    QRandomGenerator *random = QRandomGenerator::system();
    _adminSecret.clear();
    for (int i = 0; i < 4; ++i)
        _adminSecret += QStringLiteral("%1").arg(random->generate64(), 16, 16, QChar('0'));
    return true;
}

// Failing the preferred port, it takes the one that the options name, or any when they name none.
bool VideoServer::_claimPort(quint16 preferred)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, preferred) && !probe.listen(QHostAddress::LocalHost, _options.port))
        return false;
    _options.port = probe.serverPort();
    return true;
}

bool VideoServer::_waitUntilServing()
{
    for (const QDeadlineTimer deadline(startTimeout); !deadline.hasExpired();) {
        if (_process.waitForFinished(20) || _process.state() == QProcess::NotRunning)
            return false;
        // Another program on the port would answer as well.
        if (listensOnLoopback(_process.processId(), _options.port))
            return true;
    }
    return false;
}

bool VideoServer::_fail(const QString &reason)
{
    _error = QString("The video server does not start: %1.").arg(reason);
    stop();
    return false;
}

void VideoServer::_onEnded()
{
    if (!_isWatching)
        return;
    qInfo() << "[VideoServer] Janus has ended; starting it again";
    _restartTimer.start(restartDelay);
}
