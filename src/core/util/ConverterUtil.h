#pragma once

#include <QString>

/// Base64 of UTF-8 text. Invalid Base64 decodes to the empty text.
namespace ConverterUtil {

inline QString getBase64FromText(const QString &stringIn)
{
    return QString::fromLatin1(stringIn.toUtf8().toBase64());
}

inline QString getTextFromBase64(const QString &base64StringIn)
{
    const auto result
        = QByteArray::fromBase64Encoding(base64StringIn.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result && base64StringIn.size() % 4 == 0 ? QString::fromUtf8(*result) : QString();
}

/// In the alphabet that is safe in an address; the padding stays.
inline QString getURLBase64FromText(const QString &stringIn)
{
    return QString::fromLatin1(stringIn.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

/// Takes its input with or without padding.
inline QString getTextFromURLBase64(QString base64StringIn)
{
    if (const auto rest = base64StringIn.size() % 4; rest >= 2)
        base64StringIn += QString(4 - rest, '=');
    return getTextFromBase64(base64StringIn.replace('_', '/').replace('-', '+'));
}

} // namespace ConverterUtil
