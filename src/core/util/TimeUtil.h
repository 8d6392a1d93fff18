#pragma once

#include <QtGlobal>

/// The engine's clock, for time-outs, debounces and session lengths. Times are milliseconds since 1970 UTC.
namespace TimeUtil {

qint64 Current();

// Elapsed times are absolute differences, rounded down.
qint64 MilliSecondsElapsed(qint64 t1);
qint64 MilliSecondsElapsed(qint64 t1, qint64 t2);
qint64 SecondsElapsed(qint64 t1);
/// 0 when the seconds do not fit an int.
int SecondsElapsedInInt(qint64 t1);

/// Seconds since the app started.
float CurrentTimeFloat();
float SecondsElapsedFloat(float t1);

} // namespace TimeUtil
