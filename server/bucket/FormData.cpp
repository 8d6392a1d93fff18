/*
 * Cuts a multipart body at its boundary and returns the parts only once the closing delimiter is
 * reached; a body that ends sooner gives an empty form.
 */
#include "server/bucket/FormData.h"

#include <QRegularExpression>

namespace {

constexpr int MaxParts = 32;

// The value of `name` in a header such as: form-data; name="key"
QByteArray parameter(const QByteArray &header, const QString &name)
{
    // The branch reset group puts a quoted or a bare value in capture 1 alike. The leading
    // semicolon keeps `name` from matching inside `filename`.
    const QRegularExpression form(";\\s*" + name + R"re(=(?|"([^"]*)"|([^;\s]+)))re",
                                  QRegularExpression::CaseInsensitiveOption);
    return form.match(QString::fromLatin1(header)).captured(1).toLatin1();
}

} // namespace

FormData parseFormData(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray boundary = parameter(contentType, "boundary");
    const QByteArray delimiter = "\r\n--" + boundary;
    // The first boundary has no line break before it; the added one lets the same delimiter find
    // it.
    const QByteArray text = "\r\n" + body;
    if (boundary.isEmpty())
        return {};

    FormData form;
    qsizetype at = text.indexOf(delimiter);
    // The extra turn is for the closing delimiter: 32 parts pass, while a 33rd uses that turn up
    // and the whole form is dropped.
    for (int parts = 0; at >= 0 && parts <= MaxParts; ++parts) {
        const qsizetype head = at + delimiter.size();
        if (text.mid(head, 2) == "--")
            return form;
        const qsizetype headEnd = text.indexOf("\r\n\r\n", head);
        if (headEnd < 0)
            break;
        const qsizetype value = headEnd + 4;
        at = text.indexOf(delimiter, value);
        form.insert(parameter(text.mid(head, headEnd - head), "name").toLower(), text.mid(value, at - value));
    }
    return {};
}
