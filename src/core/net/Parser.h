#pragma once

#include "platform/base/Json.h"

#include <QMap>
#include <QStringList>

/// Turns parsed JSON into typed values. No reader fails: what is missing or of the wrong kind gives a default.
namespace Parser {

/// Also reads a decimal text. Keeps the low 32 bits of a larger integer and drops a fraction.
int getInt(const Json &value, int defaultValue);
float getFloat(const Json &value, float defaultValue);
double getDouble(const Json &value, double defaultValue);
/// Also reads a decimal text. 0 for anything that is not a whole number.
qint64 getLong(const Json &value);
bool getBoolean(const Json &value, bool defaultValue);
QString getString(const Json &value);

// The default of these three stands for a missing key and for an unreadable value.
int getInt(const Json &obj, const char *key, int defaultValue = 0);
float getFloat(const Json &obj, const char *key, float defaultValue = 0);
double getDouble(const Json &obj, const char *key, double defaultValue = 0);

// The default of these three stands for a missing key only; an unreadable value gives 0, false or "".
qint64 getLong(const Json &obj, const char *key, qint64 defaultValue = 0);
bool getBoolean(const Json &obj, const char *key, bool defaultValue = false);
QString getString(const Json &obj, const char *key, const QString &defaultValue = {});

/// The raw value under `key`; null when there is none.
Json getObject(const Json &obj, const char *key);
/// One entry for each element of the list under `key`; an element that is no text gives a null string.
QStringList getStringArray(const Json &obj, const char *key);

/// The query of a link, with nothing percent-decoded.
QMap<QString, QString> getUrlParameters(const QString &url);
QString getStringFromUrlParametersString(const QString &url, const QString &key);

} // namespace Parser
