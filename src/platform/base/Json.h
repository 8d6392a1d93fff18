#pragma once

#include <QString>
#include <nlohmann/json.hpp>

/// Unlike Qt's JSON, this keeps keys in their order and integers at 64 bits.
/// Beware of `Json x{y}`, which makes a list that holds y.
using Json = nlohmann::ordered_json;

/// Unlike QString::fromUtf8(), keeps a leading U+FEFF, which belongs to the text as much as any other character.
QString fromUtf8Exactly(std::string_view utf8);

template<>
struct nlohmann::adl_serializer<QString>
{
    static void to_json(Json &json, const QString &text) { json = text.toStdString(); }
    static void from_json(const Json &json, QString &text)
    {
        text = fromUtf8Exactly(json.get_ref<const std::string &>());
    }
};

/// Null when the text is no JSON, or is nested so deeply that copying it could overflow the stack.
Json parseJson(const QByteArray &utf8);
Json parseJson(const QString &text);
Json parseJson(const char *utf8);

QString toText(const Json &json);
QByteArray toUtf8(const Json &json);
