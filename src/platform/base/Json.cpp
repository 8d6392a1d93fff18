#include "platform/base/Json.h"

#include <QStringDecoder>

namespace {

constexpr int maxDepth = 64;

// Builds the value as the plain parser does, but stops at the first container too deep to copy safely. The
// library's parser with a callback would do the same, in time that grows with the square of a list's length.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json>
{
public:
    explicit DepthLimitedBuilder(Json &root)
        : json_sax_dom_parser(root, /*allow_exceptions=*/false)
    {
    }

    bool start_object(std::size_t size) { return _enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return _enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return _leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return _leave() && json_sax_dom_parser::end_array(); }

private:
    bool _enter() { return ++_depth <= maxDepth; }
    bool _leave() { return --_depth >= 0; }

    int _depth = 0;
};

} // namespace

Json parseJson(const QByteArray &utf8)
{
    Json json;
    DepthLimitedBuilder builder(json);
    if (!Json::sax_parse(utf8.begin(), utf8.end(), &builder))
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
