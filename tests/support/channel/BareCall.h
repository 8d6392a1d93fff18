#pragma once

#include "platform/base/Json.h"

#include <QStringList>

/// The processor time that a process has used so far, over all its threads.
double cpuSecondsOf(qint64 pid);

/// What the channel layer costs without the app: six zib-bare-peer processes in one channel, with these options.
/// Gives "bareCpuPercent" (the mean per peer, one core being 100) and "bareTileFps" (the slowest of the thirty
/// links), or null when the call does not come up.
Json measureBareCall(const QString &configFile, const QStringList &peerOptions = {});
