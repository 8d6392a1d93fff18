#pragma once

#include <QString>

/// A trace of the web client's traffic, off until it is given a file. It never holds headers or bodies.
namespace NetLog {

/// Appends to the file at `path` from now on; an empty path switches the trace off.
void setFile(const QString &path);
void write(const QString &line);

} // namespace NetLog
