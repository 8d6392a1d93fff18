/*
 * Feeds whole vCard files, sound and damaged, to the parser and compares the entries, given as
 * first name, last name and numbers.
 */
#include "platform/phone/desktop/VCard.h"

#include "support/Testing.h"

TEST(VCard, ReadsWhatPhonesExportAndSurvivesDamage)
{
    // A folded line loses its break and one space, giving "Mary Ann". An empty N falls back to FN,
    // and a card with just a number takes that as its name. A new BEGIN ends an unclosed card; an
    // empty card yields no entry.
    const struct
    {
        QByteArray file;
        QList<AddressBook::Entry> entries;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "BEGIN:VCARD\r\nN:Smith;Mary\r\n  Ann;;;\r\nitem1.TEL;type=CELL:+1 555 "
         "0100\r\ntel;VALUE=uri:tel:555-0101;ext=2\r\n"
         "END:VCARD\r\n",
         {{"Mary Ann", "Smith", {"+1 555 0100", "555-0101"}}}},
        {"BEGIN:VCARD\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=EA=B9=80;=EB=AF=BC=\n=EC=88=98\nEND:VCARD",
         {{"민수", "김", {}}}},
        {"BEGIN:VCARD\nN:;;;;\nFN:Pizza\\, Pasta\\; Co\nPHOTO;ENCODING=b:QUJD=\nTEL:1\nEND:VCARD",
         {{"Pizza, Pasta; Co", "", {"1"}}}},
        {"TEL:0\nBEGIN:VCARD\nFN:Cut off\n\x01\xFF junk\nBEGIN:VCARD\nEND:VCARD\nBEGIN:VCARD\nTEL:2",
         {{"Cut off", "", {}}, {"2", "", {"2"}}}},
        {" \x89PNG:=\\", {}},
    };
    for (const auto &[file, entries] : cases)
        EXPECT_EQ(parseVCards(file), entries) << file.constData();
}
