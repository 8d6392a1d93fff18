/*
 * Turns a vCard file into address book entries: unfold() rebuilds the broken lines, parseLine()
 * cuts each into a name and a decoded value, and a Card collects the values between BEGIN and END.
 * Card::finish() then settles which name the entry goes by, or gives nothing.
 */
#include "platform/phone/desktop/VCard.h"

#include <optional>

namespace {

struct Property
{
    QByteArray name;
    QString value;
};

bool isQuotedPrintable(const QByteArray &line)
{
    return line.left(line.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
}

/// Joins the lines that were broken for length.
QByteArrayList unfold(QByteArray file)
{
    if (file.startsWith("\xEF\xBB\xBF"))
        file.remove(0, 3);

    // The empty first line gives last() something to refer to; it parses to a property without a
    // name, which is ignored.
    QByteArrayList lines{{}};
    for (const QByteArray &line : file.replace("\r\n", "\n").split('\n')) {
        QByteArray &last = lines.last();
        // A quoted-printable line that ends in "=" goes on in the next one, which is joined whole,
        // because its leading blanks belong to the text.
        if (last.endsWith('=') && isQuotedPrintable(last)) {
            last.chop(1);
            last += line;
        } else if (line.startsWith(' ') || line.startsWith('\t')) {
            last += line.mid(1);
        } else {
            lines += line;
        }
    }
    return lines;
}

/// A line reads "group.NAME;PARAMETER;...:value".
Property parseLine(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return {};
    QByteArray value = line.mid(colon + 1);
    if (isQuotedPrintable(line))
        value = QByteArray::fromPercentEncoding(value, '=');
    // "item1.tel;TYPE=CELL:+49 170" gives the name "TEL" and the value "+49 170".
    return {line.left(colon).split(';').first().split('.').last().toUpper(), QString::fromUtf8(value).trimmed()};
}

/// Splits a value at its semicolons and resolves its escapes.
QStringList fields(const QString &value)
{
    // "Doe;Anna\;Maria" gives "Doe" and "Anna;Maria". An escaped "n" becomes a space, and a
    // backslash at the very end is kept.
    QStringList result{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar escaped = value[++i];
            result.last() += escaped.toLower() == 'n' ? QChar(' ') : escaped;
        } else if (value[i] == ';') {
            result.emplaceBack();
        } else {
            result.last() += value[i];
        }
    }
    return result;
}

struct Card
{
    AddressBook::Entry entry;
    QString displayName;

    void add(const Property &property)
    {
        if (property.name == "N") {
            const QStringList parts = fields(property.value);
            entry.lastName = parts.value(0).simplified();
            entry.firstName = parts.value(1).simplified();
        } else if (property.name == "FN") {
            // A display name is a single value, so the semicolons that split it are put back.
            displayName = fields(property.value).join(';').simplified();
        } else if (property.name == "TEL") {
            // "tel:+49170;ext=5" becomes "+49170".
            const QString number = fields(property.value).first().remove("tel:", Qt::CaseInsensitive).simplified();
            if (!number.isEmpty())
                entry.phoneNumbers += number;
        }
    }

    std::optional<AddressBook::Entry> finish()
    {
        // An entry always has a first name: failing its own, the display name, then the last name,
        // then the first number. The last name is cleared so that it isn't shown twice.
        if (entry.firstName.isEmpty()) {
            entry.firstName = displayName.isEmpty() ? entry.lastName : displayName;
            entry.lastName.clear();
        }
        if (entry.firstName.isEmpty())
            entry.firstName = entry.phoneNumbers.value(0);
        return entry.firstName.isEmpty() ? std::nullopt : std::optional(entry);
    }
};

} // namespace

QList<AddressBook::Entry> parseVCards(const QByteArray &file)
{
    QList<AddressBook::Entry> entries;
    std::optional<Card> card;
    // A card whose end was lost still counts.
    const auto finishCard = [&] {
        if (const auto entry = card ? card->finish() : std::nullopt)
            entries += *entry;
        card.reset();
    };

    for (const QByteArray &line : unfold(file)) {
        const Property property = parseLine(line);
        if (property.name == "BEGIN") {
            // A BEGIN that comes before the last card's END closes that card, so that two people's
            // values don't mix.
            finishCard();
            card.emplace();
        } else if (property.name == "END") {
            finishCard();
        } else if (card) {
            card->add(property);
        }
    }
    finishCard();
    return entries;
}
