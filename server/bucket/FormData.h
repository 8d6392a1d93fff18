#pragma once

#include <QByteArray>
#include <QHash>

/// The parts of a multipart/form-data body, by lower-case name.
using FormData = QHash<QByteArray, QByteArray>;

/// Empty when the body is malformed or cut short.
FormData parseFormData(const QByteArray &contentType, const QByteArray &body);
