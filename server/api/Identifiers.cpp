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
    // Something before the last "@", and a domain of at least two names after it.
    const QString address = email.trimmed();
    const qsizetype at = address.lastIndexOf('@');
    const QStringList labels = address.mid(at + 1).split('.');
    const bool hasParts = at > 0 && labels.size() >= 2 && !labels.contains(QString());
    const bool isVisible = std::none_of(address.begin(), address.end(), [](QChar c) {
        return c.category() == QChar::Other_Format || c.isNonCharacter();
    });
    return hasParts && isVisible ? foldedWord(address, 254) : QString();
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
