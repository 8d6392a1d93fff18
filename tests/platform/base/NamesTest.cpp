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
        "র\u200D্যাচেল", // Bengali: the ya-phala after ra, whose joiner comes before the virama
        "ಕಾರ್\u200Dತಿಕ್", // Kannada: the ra kept whole before a consonant
        "ర్\u200Cయ", // Telugu: a non-joiner after a virama
        "نگاه\u200Cدار", // Urdu: a non-joiner after a letter that joins on both sides
        "க்\u200Cஷ", // Tamil: a non-joiner after the pulli keeps ksha apart
        "ક્\u200Dષ", // Gujarati
        "କ୍\u200Dଷ", // Oriya
        "ਕ੍\u200Dਰ", // Gurmukhi
        "ក្\u200Cក ប៊\u200Cី", // Khmer: after the coeng; a register shifter kept above a vowel above
        "က်\u200Dလ", // Myanmar: after the asat
        "ܫ\u200Cܠܡ", // Syriac: between two letters that would join
        "ᠮᠣ\u200Cᠩ ᠴᠢᠩᠭ\u180Cᠢᠰ ᠲᠠᠯ\u180Eᠠ", // Mongolian: a non-joiner, a form's selector, a final a's separator
        // Emoji sequences: a flag spelt in tags, a joined pair after a colour, a keycap, hair
        "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F ❤\uFE0F\u200D🔥 1\uFE0F\u20E3 "
        "👩\u200D🦰",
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
        {QString::fromUcs4(U"Ann\u200F\u2066Lee\u2069"), "AnnLee"}, // bidi marks and isolates
        {QString::fromUcs4(U"Ann\U000E0041\U000E007F"), "Ann"}, // tags on no flag
        {QString::fromUcs4(U"🏴\U000E0067\U000E0062 Ann"), QString::fromUcs4(U"🏴 Ann")}, // tags that never end
        {QString::fromUcs4(U"\u0301\u0302\u0303"), QString::fromUcs4(U"\u0301\u0302\u0303")}, // marks on nothing
        {QString::fromUcs4(U"Ann\u200D\u094D"), QString::fromUcs4(U"Ann\u094D")}, // a joiner before a virama, not ra's
        {withMarks(150), withMarks(150)},
        // Drawn as nothing, or as a space.
        {QString::fromUcs4(U"\u3164"), ""},
        {QString::fromUcs4(U"A\u115F\u1160nn\uFFA0"), "Ann"},
        {QString::fromUcs4(U"\u2800"), ""},
        {QString::fromUcs4(U"A\u200Bn\u2060\u2061\u2062\u2063\u2064n"), "Ann"},
        {QString::fromUcs4(U"An\u00ADn\u034F"), "Ann"},
        {QString::fromUcs4(U"An\u180En"), "Ann"}, // no Mongolian vowel after it
        {QString::fromUcs4(U"A\uFE0Fnn\u180B"), "Ann"},
        {QString::fromUcs4(U"ក\u17B4\u17B5"), QString::fromUcs4(U"ក")},
        {QString::fromUcs4(U"Ann\U0001D173\U0001D17A\U000E0001"), "Ann"},
        // Names of marks, spaces or punctuation alone, and a mark on no letter, drawn on a dotted circle.
        {QString::fromUcs4(U"\u0BBE\u0BBF"), QString::fromUcs4(U"\u0BBE\u0BBF")},
        {QString::fromUcs4(U"\u20DD"), QString::fromUcs4(U"\u20DD")},
        {QString::fromUcs4(U"\u0301Ann"), QString::fromUcs4(U"\u0301Ann")},
        {QString::fromUcs4(U"Ann \u093E"), QString::fromUcs4(U"Ann \u093E")},
        {QString::fromUcs4(U"\u2003\u3000\u205F"), ""},
        {".", "."},
        {"..", ".."},
        {"-", "-"},
        {QString::fromUcs4(U"\u00B7"), QString::fromUcs4(U"\u00B7")},
    };
    for (const auto &[name, kept] : cases) {
        EXPECT_FALSE(Names::isFit(name)) << name.toStdString();
        EXPECT_EQ(Names::withoutHidden(name), kept) << name.toStdString();
    }
    EXPECT_TRUE(Names::isFit(withMarks(3)));
    for (const char *name : {"A.", "Jo-Ann", "R2", "★", "ᠴ"})
        EXPECT_TRUE(Names::isFit(QString::fromUtf8(name))) << name;
}

TEST(Names, ANameTypedLetterAndAccentApartIsKeptAsTheSameNameTypedWhole)
{
    for (const auto &[apart, whole] : {std::pair{u"Zoe\u0308 Ame\u0301lie"_qs, u"Zoë Amélie"_qs},
                                       {u"Nguye\u0302\u0303n"_qs, u"Nguyễn"_qs},
                                       {u"\u1112\u1161\u11AB"_qs, u"한"_qs}}) {
        EXPECT_EQ(Names::composed(apart), whole) << whole.toStdString();
        EXPECT_TRUE(Names::isFit(Names::composed(apart))) << whole.toStdString();
    }
    EXPECT_EQ(Names::composed(u"क्\u200Dष"_qs), u"क्\u200Dष"_qs) << "the joiner stays";
}

TEST(Names, AJoinerJustTypedWaitsForWhatItWillJoin)
{
    EXPECT_EQ(Names::withoutHidden(QString::fromUtf8("علی\u200C")), QString::fromUtf8("علی\u200C"));
    EXPECT_EQ(Names::withoutHidden(QString::fromUtf8("👩\u200D")), QString::fromUtf8("👩\u200D"));
    EXPECT_EQ(Names::withoutHidden(QString::fromUcs4(U"Ann\u200C")), "Ann");
    // Typed one character at a time, as a keyboard sends them.
    for (const QString &name :
         {QString::fromUtf8("র\u200D্যাচেল"), QString::fromUtf8("ᠲᠠᠯ\u180Eᠠ ប៊\u200Cី"),
          QString::fromUcs4(U"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")}) {
        const QList<uint> chars = name.toUcs4();
        QString typed;
        for (const uint c : chars)
            typed = Names::withoutHidden(typed + QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
        EXPECT_EQ(typed, name) << name.toStdString();
    }
    EXPECT_EQ(Names::withoutHidden(QString::fromUcs4(U"Ann\u200D")), "Ann") << "no consonant of a script that joins";
}
