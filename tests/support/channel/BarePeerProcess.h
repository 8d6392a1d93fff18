#pragma once

#include "platform/base/Json.h"

#include <QProcess>

/// A zib-bare-peer in a process of its own, for killing, freezing and measuring. It leaves when this object goes.
class BarePeerProcess
{
public:
    /// `options` are further options of zib-bare-peer.
    BarePeerProcess(const QString &configFile, const QString &channelId, const QStringList &options = {});
    ~BarePeerProcess();

    qint64 pid() const { return _process.processId(); }
    /// {"uid": its uid or 0, "frames": {another's uid: frames received}}, or null when it does not answer.
    Json report();

private:
    QProcess _process;
};
