#include "server/api/Identifiers.h"

#include <QUrl>

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>

namespace {

QString foldedWord(const QString &text, qsizetype maxLength)
{
    const bool isWord = std::none_of(text.begin(), text.end(),
                                     [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    return isWord && text.size() <= maxLength ? text.normalized(QString::NormalizationForm_C).toCaseFolded()
                                              : QString();
}

// The characters of an address's mailbox that need no quoting, and letters of any script.
bool isMailboxCharacter(QChar c)
{
    static const QString signs = QStringLiteral("!#$%&'*+/=?^_`{|}~-");
    if (c.unicode() < 0x80)
        return c.isLetterOrNumber() || signs.contains(c);
    return c.isLetterOrNumber() || c.isMark();
}

// Dots only between other characters. Quoted mailboxes are refused: no app sends one, and they may hold anything.
bool isMailbox(const QString &mailbox)
{
    return mailbox.size() <= 64 && !mailbox.startsWith('.') && !mailbox.endsWith('.') && !mailbox.contains("..")
        && std::all_of(mailbox.begin(), mailbox.end(), [](QChar c) { return c == '.' || isMailboxCharacter(c); });
}

// A host name of two labels at least, in letters of any script. A literal address such as [127.0.0.1] or 10.0.0.1
// names no domain whose mail its owner reads.
bool isDomain(const QString &domain)
{
    const QByteArray ascii = QUrl::toAce(domain, QUrl::AceProcessingOption::IgnoreIDNWhitelist);
    const QList<QByteArray> labels = ascii.split('.');
    const auto isLabel = [](const QByteArray &label) {
        return !label.isEmpty() && label.size() <= 63 && !label.startsWith('-') && !label.endsWith('-')
            && std::all_of(label.begin(), label.end(), [](char c) { return std::isalnum(uchar(c)) || c == '-'; });
    };
    const auto isDigit = [](char c) { return std::isdigit(uchar(c)) != 0; };
    return !domain.isEmpty() && ascii.size() <= 253 && labels.size() >= 2
        && std::all_of(labels.begin(), labels.end(), isLabel)
        && !std::all_of(labels.last().begin(), labels.last().end(), isDigit);
}

// The check of a domain reads it without the characters that show as nothing, but the key would keep them, and make
// a second account beside the one whose address it reads as.
bool hasHidden(const QString &text)
{
    const QList<uint> points = text.toUcs4();
    return std::any_of(points.begin(), points.end(),
                       [](uint c) { return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT); });
}

} // namespace

QString Identifiers::emailKey(const QString &email)
{
    const QString address = email.trimmed();
    const qsizetype at = address.indexOf('@');
    const bool isAddress
        = at > 0 && !hasHidden(address) && isMailbox(address.left(at)) && isDomain(address.mid(at + 1));
    return isAddress ? foldedWord(address, 254) : QString();
}

QString Identifiers::storedEmailKey(const QString &email)
{
    return foldedWord(email.trimmed(), 254);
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
