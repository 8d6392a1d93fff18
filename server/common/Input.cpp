#include "server/common/Input.h"

#include <QVarLengthArray>

namespace {

constexpr int MaxDepth = 16;
constexpr int MaxKeys = 128;

// Json is copied and written recursively, and finds a key by linear search. So depth could overflow the stack, here
// and in every app that a frame is relayed to, and one wide object could keep the server busy for minutes.
bool hasModestShape(const QString &text)
{
    QVarLengthArray<int, MaxDepth + 1> keysOfOpenValues;
    bool isInText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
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

Json Input::parseObject(const QString &text)
{
    if (!hasModestShape(text))
        return {};
    // Not parseJson(), whose own depth check takes quadratic time on a long list of objects.
    Json json = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    return json.is_object() ? std::move(json) : Json();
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
