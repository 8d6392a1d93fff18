/*
 * Runs zib-bare-peer as a child and talks to it through its pipes: a newline asks for a report,
 * which comes back as one line of JSON. Closing its input asks it to end, and it is killed after
 * three seconds if it has not.
 */
#include "support/channel/BarePeerProcess.h"

#include <QCoreApplication>

BarePeerProcess::BarePeerProcess(const QString &configFile, const QString &channelId, const QStringList &options)
{
    _process.start(QCoreApplication::applicationDirPath() + "/zib-bare-peer",
                   QStringList{"--config", configFile, "--channel", channelId} + options);
    _process.waitForStarted();
}

BarePeerProcess::~BarePeerProcess()
{
    _process.closeWriteChannel();
    if (!_process.waitForFinished(3000)) {
        _process.kill();
        _process.waitForFinished();
    }
}

Json BarePeerProcess::report()
{
    _process.write("\n");
    // A line may arrive in pieces, so this waits until one is complete, or until the peer exits or
    // a wait times out.
    while (!_process.canReadLine() && _process.waitForReadyRead()) {}
    return parseJson(_process.readLine());
}
