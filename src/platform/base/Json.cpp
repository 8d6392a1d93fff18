#include "platform/base/Json.h"

#include <QStringDecoder>

namespace {
constexpr int maxDepth = 64;
}

Json parseJson(const QByteArray &utf8)
{
    bool isTooDeep = false;
    const auto keep = [&isTooDeep](int depth, Json::parse_event_t, Json &) {
        isTooDeep = isTooDeep || depth > maxDepth;
        return !isTooDeep;
    };
    Json json = Json::parse(utf8.begin(), utf8.end(), keep, /*allow_exceptions=*/false);
    if (isTooDeep || json.is_discarded())
        return nullptr;
    return json;
}

Json parseJson(const QString &text)
{
    return parseJson(text.toUtf8());
}

Json parseJson(const char *utf8)
{
    return parseJson(QByteArray(utf8));
}

QString toText(const Json &json)
{
    return QString::fromUtf8(toUtf8(json));
}

QByteArray toUtf8(const Json &json)
{
    return QByteArray::fromStdString(json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
}

QString fromUtf8Exactly(std::string_view utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}
