#include "server/common/Input.h"

#include <QVarLengthArray>

namespace {

constexpr int MaxDepth = 16;
constexpr int MaxKeys = 128;

// Json is copied and written recursively, and finds a key by linear search. So depth could overflow the stack, here
// and in every app that a frame is relayed to, and one wide object could keep the server busy for minutes.
bool hasModestShape(const QByteArray &text)
{
    QVarLengthArray<int, MaxDepth + 1> keysOfOpenValues;
    bool isInText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInText = !isInText;
        } else if (isInText) {
            if (c == '\\')
                ++i;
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

} // namespace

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
