#include "platform/base/Names.h"

#include <gtest/gtest.h>

namespace {

QString withMarks(int count)
{
    return "a" + QString(count, QChar(0x0301));
}

} // namespace

TEST(Names, RealNamesKeepTheJoinersThatTheirScriptsNeed)
{
    const char *const names[] = {
        "علی\u200Cرضا محمدی\u200Cنژاد", // Persian: a non-joiner between two letters that would join
        "क्\u200Dष", // Hindi: a joiner after a virama
        "सूर्\u200Dया", // Marathi: the eyelash ra
        "അന്\u200Dവര്\u200D", // Malayalam: chillu letters, the last at the end
        "ශ්\u200Dරී", // Sinhala
        "Zoë 👩\u200D💻 ❤\uFE0F 葛\U000E0100", // a pictograph's joiner, an emoji's and an ideograph's variation
        " Ann Lee ",
    };
    for (const char *name : names) {
        EXPECT_TRUE(Names::isFit(QString::fromUtf8(name))) << name;
        EXPECT_EQ(Names::withoutHidden(QString::fromUtf8(name)), QString::fromUtf8(name)) << name;
    }
}

TEST(Names, NamesThatShowNothingOrTooMuchAreRefused)
{
    const std::pair<QString, QString> cases[] = {
        // The name, and what the field keeps of it as it is typed.
        {QString::fromUcs4(U"\uE000"), ""},
        {QString::fromUcs4(U"Ann\uF8FF"), "Ann"},
        {QString::fromUcs4(U"\U000F0000"), ""},
        {QString::fromUcs4(U"Ann\u0378"), "Ann"},
        {QString::fromUcs4(U"Ann\uFFFC"), "Ann"},
        {QString::fromUcs4(U"a\uFE0F"), "a"},
        {QString::fromUcs4(U"Ann\u3000Lee"), "AnnLee"},
        {QString::fromUcs4(U"Ann Lee\u00A0"), "Ann Lee"},
        {QString::fromUcs4(U"An\u200Cn"), "Ann"}, // no letters to keep apart
        {QString::fromUcs4(U"An\u200Dn"), "Ann"}, // no virama before it
        {QString::fromUcs4(U"\u202EAnn"), "Ann"},
        {withMarks(150), withMarks(150)},
    };
    for (const auto &[name, kept] : cases) {
        EXPECT_FALSE(Names::isFit(name)) << name.toStdString();
        EXPECT_EQ(Names::withoutHidden(name), kept) << name.toStdString();
    }
    EXPECT_TRUE(Names::isFit(withMarks(3)));
}

TEST(Names, AJoinerJustTypedWaitsForWhatItWillJoin)
{
    EXPECT_EQ(Names::withoutHidden(QString::fromUtf8("علی\u200C")), QString::fromUtf8("علی\u200C"));
    EXPECT_EQ(Names::withoutHidden(QString::fromUtf8("👩\u200D")), QString::fromUtf8("👩\u200D"));
    EXPECT_EQ(Names::withoutHidden(QString::fromUcs4(U"Ann\u200C")), "Ann");
}
