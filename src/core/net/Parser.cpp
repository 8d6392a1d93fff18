/*
 * Reads JSON in two layers: the readers that take a key look the value up, then pass it to the
 * reader of the same name, which checks its kind before converting. The link helpers at the end
 * work on plain text and share nothing with them.
 */
#include "core/net/Parser.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

const Json *find(const Json &obj, const char *key)
{
    // On a value that is no object, find gives end, so callers need not check first. The pointer
    // leads into `obj` and lasts only as long as that does.
    const auto found = obj.find(key);
    return found == obj.end() ? nullptr : &*found;
}

/// Converting a double that the integer cannot hold is undefined, and peers choose the doubles.
template<class Integer>
bool fits(double number)
{
    // The minimum is a power of two, which a double holds exactly; the largest qint64 would be
    // rounded up. So the upper bound is exclusive: for int, 2147483647.0 fits and 2147483648.0
    // does not. NaN fails both comparisons.
    constexpr double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    return number >= -limit && number < limit;
}

} // namespace

namespace Parser {

int getInt(const Json &value, int defaultValue)
{
    if (value.is_number_integer())
        return static_cast<int>(value.get<qint64>());
    if (value.is_number_float())
        return fits<int>(value.get<double>()) ? static_cast<int>(value.get<double>()) : defaultValue;
    bool isNumber = false;
    // A value that is no text arrives here as a null string, which fails to convert and so gives
    // the default, as "12.5" does.
    const int number = getString(value).toInt(&isNumber);
    return isNumber ? number : defaultValue;
}

float getFloat(const Json &value, float defaultValue)
{
    return static_cast<float>(getDouble(value, defaultValue));
}

double getDouble(const Json &value, double defaultValue)
{
    return value.is_number() ? value.get<double>() : defaultValue;
}

qint64 getLong(const Json &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range check comes first, as it guards the cast: 3.0 gives 3, while 3.5 and 1e19 give
        // 0.
        return fits<qint64>(number) && number == std::trunc(number) ? static_cast<qint64>(number) : 0;
    }
    return getString(value).toLongLong();
}

bool getBoolean(const Json &value, bool defaultValue)
{
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

QString getString(const Json &value)
{
    return value.is_string() ? value.get<QString>() : QString();
}

int getInt(const Json &obj, const char *key, int defaultValue)
{
    // A missing key becomes null, which the reader by value answers with the default.
    return getInt(getObject(obj, key), defaultValue);
}

float getFloat(const Json &obj, const char *key, float defaultValue)
{
    return getFloat(getObject(obj, key), defaultValue);
}

double getDouble(const Json &obj, const char *key, double defaultValue)
{
    return getDouble(getObject(obj, key), defaultValue);
}

qint64 getLong(const Json &obj, const char *key, qint64 defaultValue)
{
    const Json *value = find(obj, key);
    return value ? getLong(*value) : defaultValue;
}

bool getBoolean(const Json &obj, const char *key, bool defaultValue)
{
    const Json *value = find(obj, key);
    // Passes false, not `defaultValue`: with a default of true, a key that holds 1 still gives
    // false.
    return value ? getBoolean(*value, false) : defaultValue;
}

QString getString(const Json &obj, const char *key, const QString &defaultValue)
{
    const Json *value = find(obj, key);
    return value ? getString(*value) : defaultValue;
}

Json getObject(const Json &obj, const char *key)
{
    const Json *value = find(obj, key);
    return value ? *value : Json();
}

QStringList getStringArray(const Json &obj, const char *key)
{
    const Json *value = find(obj, key);
    if (!value)
        return {};
    qInfo().noquote() << "[Parser] getStringArray json" << toText(*value);

    QStringList texts;
    if (value->is_array()) {
        for (const Json &element : *value)
            texts.append(getString(element));
    }
    return texts;
}

QMap<QString, QString> getUrlParameters(const QString &url)
{
    QMap<QString, QString> parameters;
    // Without a '?', indexOf gives -1 and the text is read from 0, so a bare "a=1&b=2" works too.
    for (const QString &piece : url.mid(url.indexOf('?') + 1).split('&')) {
        const QStringList parts = piece.split('=');
        // A piece without '=' is kept as a key with a null value. When a key is repeated, its last
        // value wins.
        parameters.insert(parts.first(), parts.size() == 2 ? parts.last() : QString());
    }
    return parameters;
}

QString getStringFromUrlParametersString(const QString &url, const QString &key)
{
    const auto parameters = getUrlParameters(url);
    qInfo().noquote() << "[Parser] getStringFromUrlParametersString" << parameters.value(key, "no key");
    return parameters.value(key);
}

} // namespace Parser
