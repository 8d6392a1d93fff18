#include "server/common/Input.h"

#include <QVarLengthArray>

#include <cmath>

namespace {

constexpr int MaxDepth = 16;
constexpr int MaxKeys = 128;

// Where the text that opens at `quote` ends: at its closing quote, or at the end of the JSON.
qsizetype endOfText(const QByteArray &json, qsizetype quote)
{
    for (qsizetype i = quote + 1; i < json.size(); ++i) {
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            return i;
    }
    return json.size();
}

// Json is copied and written recursively, and finds a key by linear search. So depth could overflow the stack, here
// and in every app that a frame is relayed to, and one wide object could keep the server busy for minutes.
bool hasModestShape(const QByteArray &text)
{
    QVarLengthArray<int, MaxDepth + 1> keysOfOpenValues;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = endOfText(text, i);
        } else if (c == '{' || c == '[') {
            keysOfOpenValues.append(0);
            if (keysOfOpenValues.size() > MaxDepth)
                return false;
        } else if (keysOfOpenValues.isEmpty()) {
            continue;
        } else if (c == '}' || c == ']') {
            keysOfOpenValues.removeLast();
        } else if (c == ':' && ++keysOfOpenValues.last() > MaxKeys) {
            return false;
        }
    }
    return true;
}

// A number as sign, digits and the power of ten of the last digit, so that 1.50, 15e-1 and 1.5 compare equal. Zero
// keeps its sign, which the parser keeps for doubles only.
struct Decimal
{
    bool isNegative = false;
    QByteArray digits;
    qint64 exponent = 0;

    bool operator==(const Decimal &) const = default;
};

Decimal decimalOf(const QByteArray &number)
{
    constexpr qint64 MaxExponent = 1'000'000'000;
    Decimal decimal;
    decimal.isNegative = number.startsWith('-');
    const qsizetype e = std::max(number.indexOf('e'), number.indexOf('E'));
    const QByteArray mantissa = number.mid(decimal.isNegative ? 1 : 0, e < 0 ? -1 : e - (decimal.isNegative ? 1 : 0));
    const qsizetype point = mantissa.indexOf('.');
    const QByteArray fraction = point < 0 ? QByteArray() : mantissa.mid(point + 1);
    decimal.digits = (point < 0 ? mantissa : mantissa.left(point)) + fraction;

    qint64 exponent = 0;
    const QByteArray written = e < 0 ? QByteArray() : number.mid(e + 1);
    for (const char c : written) {
        if (c >= '0' && c <= '9')
            exponent = std::min(MaxExponent, exponent * 10 + (c - '0'));
    }
    decimal.exponent = (written.startsWith('-') ? -exponent : exponent) - fraction.size();

    while (decimal.digits.startsWith('0'))
        decimal.digits.remove(0, 1);
    while (decimal.digits.endsWith('0')) {
        decimal.digits.chop(1);
        ++decimal.exponent;
    }
    if (decimal.digits.isEmpty())
        decimal.exponent = 0;
    return decimal;
}

bool isKept(const QByteArray &number)
{
    const bool isInteger = !number.contains('.') && !number.contains('e') && !number.contains('E');
    if (isInteger && number == "-0")
        return false;
    if (isInteger) {
        bool fits = false;
        if (number.startsWith('-'))
            number.toLongLong(&fits);
        else
            number.toULongLong(&fits);
        return fits;
    }
    bool isDouble = false;
    const double value = number.toDouble(&isDouble);
    return isDouble && std::isfinite(value) && decimalOf(toUtf8(Json(value))) == decimalOf(number);
}

} // namespace

bool Input::keepsNumbers(const QByteArray &utf8)
{
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '"') {
            i = endOfText(utf8, i);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i;
            while (end < utf8.size() && QByteArrayView("0123456789+-.eE").contains(utf8[end]))
                ++end;
            if (!isKept(utf8.mid(i, end - i)))
                return false;
            i = end - 1;
        }
    }
    return true;
}

Json Input::parseObject(const QByteArray &utf8)
{
    if (!hasModestShape(utf8))
        return {};
    // Not parseJson(), whose own depth check takes quadratic time on a long list of objects. The parser refuses
    // malformed UTF-8 and lone surrogates, so every text in the result is exactly what was sent.
    Json json = Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
    return json.is_object() ? std::move(json) : Json();
}

Json Input::parseObject(const QString &text)
{
    return parseObject(text.toUtf8());
}

const Json &Input::member(const Json &object, const char *key)
{
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

QString Input::text(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    return value.is_string() ? value.get<QString>() : QString();
}
