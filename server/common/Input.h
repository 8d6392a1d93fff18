#pragma once

#include "platform/base/Json.h"

/// Reads JSON that came from outside. Nothing here throws, whatever the input.
namespace Input {

/// Null when the text is no JSON object, or is nested deeper or has more keys than any message of the app.
Json parseObject(const QByteArray &utf8);
Json parseObject(const QString &text);

/// Whether every number in the JSON text comes out of parsing as the number that was written. Integers are read into
/// 64 bits and the rest into doubles, so -0, 2^64 or 1e400 would come out as another number, or as none.
bool keepsNumbers(const QByteArray &utf8);

/// Null when there is no such member.
const Json &member(const Json &object, const char *key);
/// Empty when the member is no text.
QString text(const Json &object, const char *key);

} // namespace Input
