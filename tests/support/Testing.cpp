#include "support/Testing.h"

#include <QDir>
#include <QTest>

void runHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // A frame of the stepped clock is drawn, and its lists laid out, at once rather than when 5 ms of real time have
    // passed, so that what a test reads of the scene does not hang on how fast the machine ran it.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Keeps the desktop's keychain, and all else on its bus, out of reach.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    Window::chooseRenderLoop();
}

bool waitUntil(const std::function<bool()> &condition, double seconds)
{
    return QTest::qWaitFor(condition, qRound(seconds * 1000));
}

QString programPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QString sourcePath(const QString &relativePath)
{
    return ZIB_SOURCE_DIR "/" + relativePath;
}

QString shotPath(const QString &name)
{
    const QString folder = qEnvironmentVariable("ZIB_SHOTS");
    return folder.isEmpty() || !QDir().mkpath(folder) ? QString() : QDir(folder).absoluteFilePath(name + ".png");
}

testing::AssertionResult ok(const Driver::Result &result)
{
    return testing::AssertionResult(bool(result)) << result.error.toStdString();
}

void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *stream)
{
    *stream << testing::PrintToString(bytes.toStdString());
}

std::ostream &operator<<(std::ostream &stream, const QString &text)
{
    return stream << text.toStdString();
}
