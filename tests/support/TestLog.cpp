/*
 * Collects Qt's messages in one buffer shared by the message handler and a GoogleTest listener.
 * The listener empties it as each test starts and prints its end when a test has failed.
 */
#include "support/TestLog.h"

#include <QMutex>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <iostream>

namespace {

QMutex mutex;
QString lines;

void record(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const bool isLive = qEnvironmentVariableIsSet("ZIB_LOG");
    static const QRegularExpression sceneTrouble(R"(\.qml:|^\[SceneManager\] cannot load)");

    // A fatal message is printed at once, because Qt aborts after the handler returns and
    // OnTestEnd() would not come.
    if (isLive || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
    if (type == QtWarningMsg && message.contains(sceneTrouble))
        ADD_FAILURE() << message.toStdString();

    // Messages may come from several threads. The lock is taken after ADD_FAILURE because the
    // mutex is not recursive: a listener that read text() on a failure would deadlock.
    const QMutexLocker lock(&mutex);
    lines += message + '\n';
}

class Printer : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override { TestLog::clear(); }

    void OnTestEnd(const testing::TestInfo &test) override
    {
        constexpr int tail = 4000;
        if (test.result()->Failed())
            std::cerr << "The log ended:\n" << TestLog::text().right(tail).toStdString();
    }
};

} // namespace

void TestLog::install()
{
    qInstallMessageHandler(record);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Printer);
}

QString TestLog::text()
{
    const QMutexLocker lock(&mutex);
    return lines;
}

void TestLog::clear()
{
    const QMutexLocker lock(&mutex);
    lines.clear();
}
