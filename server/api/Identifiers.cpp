#include "server/api/Identifiers.h"

#include <algorithm>

namespace {

QString foldedWord(const QString &text, qsizetype maxLength)
{
    const bool isWord = std::none_of(text.begin(), text.end(),
                                     [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    return isWord && text.size() <= maxLength ? text.normalized(QString::NormalizationForm_C).toCaseFolded()
                                              : QString();
}

} // namespace

QString Identifiers::emailKey(const QString &email)
{
    return email.contains('@') && email.contains('.') ? foldedWord(email.trimmed(), 254) : QString();
}

QString Identifiers::usernameKey(const QString &username)
{
    return foldedWord(username, 100);
}

QString Identifiers::phoneKey(const QString &phone)
{
    QString digits = phone;
    digits.removeIf([](QChar c) { return c < '0' || c > '9'; });
    return digits.size() >= 4 && digits.size() <= 20 ? digits : QString();
}
