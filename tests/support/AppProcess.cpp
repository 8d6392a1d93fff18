/*
 * Runs zib-drive as a child process and talks to it in lines of JSON: a request goes to its
 * standard input, and the next line of its standard output is taken as the answer. Taps, waits and
 * pictures all go through request(), which is send() followed by receive(), so answers are matched
 * to requests by order alone. Profile and log lie in one temporary folder, so a second start finds
 * what the first one left.
 */
#include "support/AppProcess.h"

#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

namespace {

/// The log without the keep-alives that the channel's socket sends and hears every few seconds, which would fill
/// the part of it that a failure shows.
QString telling(const QString &log)
{
    QStringList lines = log.split('\n');
    lines.removeIf([](const QString &line) { return line.contains(R"("action":"ping")"); });
    return lines.join('\n');
}

} // namespace

AppProcess::~AppProcess()
{
    if (_process.state() != QProcess::NotRunning) {
        EXPECT_EQ(quit(), 0) << "The app did not quit cleanly.";
    }
    // This comes after quitting, so the log holds the app's last words, and a bad exit just
    // reported above counts as a failure too.
    if (testing::Test::HasFailure())
        std::cerr << "An app's log ended:\n" << telling(log()).right(3000) << '\n';
}

void AppProcess::start(const QStringList &arguments)
{
    // Appending keeps the log of earlier runs when the app is started again.
    _process.setStandardErrorFile(_folder.filePath("log"), QIODevice::Append);
    // Runs in the child before the app starts: the kernel then kills the app when the thread that
    // started it ends, so a crashed test leaves no app behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(programPath("zib-drive"), QStringList{"--profile", profile()} + arguments);
    EXPECT_TRUE(_process.waitForStarted()) << _process.errorString();
}

int AppProcess::quit()
{
    // The end of its input is what tells the app to quit. If it has not finished within Qt's
    // default wait of 30 seconds, it is killed, which counts as a crash exit and so gives -1.
    _process.closeWriteChannel();
    if (_process.state() != QProcess::NotRunning && !_process.waitForFinished())
        kill();
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

void AppProcess::kill()
{
    _process.kill();
    _process.waitForFinished();
}

double AppProcess::residentMb() const
{
    QFile status(QString("/proc/%1/status").arg(pid()));
    status.open(QFile::ReadOnly);
    // The kernel gives this figure in kB, so 204800 becomes 200. Without a match the captured text
    // is empty and the result is 0.
    return QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

QString AppProcess::log() const
{
    QFile file(_folder.filePath("log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Json AppProcess::request(const Json &request)
{
    send(request);
    return receive(request.value("seconds", 0.0));
}

void AppProcess::send(const Json &request)
{
    _process.write(toUtf8(request) + '\n');
    _process.waitForBytesWritten();
}

Json AppProcess::receive(double seconds)
{
    // The patience comes on top of the time the request itself may take, so the app can report its
    // own timeout first: a wait of 30 seconds is given 60000 ms here.
    const int timeoutMs = qRound((seconds + patience) * 1000);
    // Output may arrive in pieces, so this goes on until a whole line is there. The timeout starts
    // anew with each piece.
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(timeoutMs))
            return {{"ok", false}, {"error", "the app does not answer"}};
    }
    return parseJson(_process.readLine());
}

testing::AssertionResult AppProcess::perform(const Json &request)
{
    const Json answer = this->request(request);
    return testing::AssertionResult(answer.value("ok", false)) << request.dump() << " gave " << answer.dump();
}

testing::AssertionResult AppProcess::tap(const QString &name)
{
    return perform({{"tap", name}, {"seconds", patience}});
}

testing::AssertionResult AppProcess::type(const QString &name, const QString &text)
{
    return perform({{"type", name}, {"text", text}, {"seconds", patience}});
}

testing::AssertionResult AppProcess::wait(const QString &name, const QString &text, double seconds)
{
    return perform({{"wait", name}, {"text", text}, {"seconds", seconds}});
}

testing::AssertionResult AppProcess::waitGone(const QString &name, double seconds)
{
    return perform({{"gone", name}, {"seconds", seconds}});
}

bool AppProcess::shows(const QString &name)
{
    return wait(name, {}, 0);
}

QString AppProcess::text(const QString &name)
{
    return request({{"wait", name}, {"seconds", 0}}).value("text", QString());
}

QImage AppProcess::grab()
{
    const QString file = _folder.filePath("shot.png");
    return perform({{"shot", file}}) ? QImage(file) : QImage();
}

void AppProcess::shot(const QString &name)
{
    if (const QString file = shotPath(name); !file.isEmpty()) {
        EXPECT_TRUE(perform({{"shot", file}}));
    }
}
