#include "platform/base/Names.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

constexpr qsizetype MaxLength = 200;
/// Enough for the stacked vowels and tones of any script; more only piles marks over their letter.
constexpr int MaxMarksInARow = 8;
constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t TextPresentation = 0xFE0E;
constexpr char32_t ObjectReplacement = 0xFFFC;
constexpr uint8_t ViramaClass = 9;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t FirstSkinTone = 0x1F3FB;
constexpr char32_t LastSkinTone = 0x1F3FF;
constexpr char32_t BlackFlag = 0x1F3F4;
constexpr char32_t FirstTag = 0xE0020;
constexpr char32_t LastTag = 0xE007E;
constexpr char32_t CancelTag = 0xE007F;

// Drawn as nothing, though Unicode counts it as a visible symbol. The Hangul fillers are ignorable already.
constexpr char32_t BrailleBlank = 0x2800;
// Mongolian writes a final a or e after this separator in its own form; anywhere else it shows nothing.
constexpr char32_t MongolianVowelSeparator = 0x180E;
constexpr char32_t MongolianA = 0x1820;
constexpr char32_t MongolianE = 0x1821;

bool isPictograph(char32_t c)
{
    return QChar::category(c) == QChar::Symbol_Other;
}

// Also its colour and skin tone, which come after it.
bool endsPictograph(char32_t c)
{
    return isPictograph(c) || c == EmojiPresentation || (c >= FirstSkinTone && c <= LastSkinTone);
}

// A name needs a letter, a digit or a symbol: spaces, marks and punctuation alone, such as a lone dot, name nobody.
bool namesSomeone(char32_t c)
{
    return QChar::isLetterOrNumber(c)
        || (QChar::category(c) >= QChar::Symbol_Math && QChar::category(c) <= QChar::Symbol_Other);
}

// A mark at the start or after a space has no letter to sit on, and is drawn on a dotted circle.
bool hasNoBase(const QList<uint> &chars, qsizetype i)
{
    return QChar::isMark(chars[i]) && (i == 0 || chars[i - 1] == ' ');
}

bool isMongolianLetter(char32_t c)
{
    return QChar::script(c) == QChar::Script_Mongolian && QChar::isLetter(c);
}

// Characters that fonts skip, such as the Hangul fillers and the grapheme joiner, make a name that looks like another.
bool isIgnorable(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c == BrailleBlank;
}

bool isRefused(char32_t c)
{
    if (isIgnorable(c) || c == ObjectReplacement)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        // Only the plain space: the others look like it, or like nothing, and make two names look alike.
        return c != ' ';
    default:
        return QChar::isNonCharacter(c);
    }
}

bool isVirama(char32_t c)
{
    return u_getCombiningClass(UChar32(c)) == ViramaClass;
}

bool isConsonant(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_CONSONANT;
}

int joiningType(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_JOINING_TYPE);
}

/// The letter on this side of `i`, past the marks that do not break a join.
int joiningTypeBeside(const QList<uint> &chars, qsizetype i, qsizetype step)
{
    for (i += step; i >= 0 && i < chars.size(); i += step) {
        if (const int type = joiningType(chars[i]); type != U_JT_TRANSPARENT)
            return type;
    }
    return U_JT_NON_JOINING;
}

/// The rules of the internationalised domain names for the two joiners. A non-joiner keeps two letters that would
/// join apart, as Persian writes it inside names; either joiner may follow a virama, to pick a conjunct's form.
bool isJoinerInItsPlace(const QList<uint> &chars, qsizetype i, bool isEnd)
{
    if (i > 0 && isVirama(chars[i - 1]))
        return true;
    // Bengali writes ra's ya-phala with the joiner between the consonant and the virama of its own script; typed
    // last, it waits for the virama.
    if (chars[i] == ZeroWidthJoiner && i > 0 && isConsonant(chars[i - 1])) {
        if (isEnd)
            return true;
        if (i + 1 < chars.size() && isVirama(chars[i + 1])
            && QChar::script(chars[i - 1]) == QChar::script(chars[i + 1]))
            return true;
    }
    if (chars[i] != ZeroWidthNonJoiner)
        return false;
    // Khmer keeps a register shifter above the letter, where a vowel above would push it below, with a non-joiner.
    if (i > 0 && u_getIntPropertyValue(UChar32(chars[i - 1]), UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_REGISTER_SHIFTER
        && (isEnd
            || (i + 1 < chars.size()
                && u_getIntPropertyValue(UChar32(chars[i + 1]), UCHAR_INDIC_SYLLABIC_CATEGORY)
                    == U_INSC_VOWEL_DEPENDENT)))
        return true;
    const int before = joiningTypeBeside(chars, i, -1);
    const int after = isEnd ? U_JT_DUAL_JOINING : joiningTypeBeside(chars, i, 1);
    return (before == U_JT_LEFT_JOINING || before == U_JT_DUAL_JOINING)
        && (after == U_JT_RIGHT_JOINING || after == U_JT_DUAL_JOINING);
}

/// Tags spell a region's flag after a black flag, and a cancel tag ends them; anywhere else they show nothing. In an
/// unfinished name, the tags typed so far wait for their end.
bool spellsAFlagAt(const QList<uint> &chars, qsizetype i, bool isUnfinished)
{
    const auto isTag = [&](qsizetype at) { return chars[at] >= FirstTag && chars[at] <= LastTag; };
    if (!isTag(i) && chars[i] != CancelTag)
        return false;
    qsizetype start = chars[i] == CancelTag ? i : i + 1;
    while (start > 0 && isTag(start - 1))
        --start;
    qsizetype end = i;
    while (end < chars.size() && isTag(end))
        ++end;
    const bool isEnded = end < chars.size() && chars[end] == CancelTag;
    return start > 0 && chars[start - 1] == BlackFlag && start < end
        && (isEnded || (isUnfinished && end == chars.size()));
}

/// A variation selector picks the look of the character before it: the colour of an emoji, or the form of an
/// ideograph. After any other character it does nothing that shows.
bool selectsVariationAt(const QList<uint> &chars, qsizetype i)
{
    if (i == 0 || !u_hasBinaryProperty(UChar32(chars[i]), UCHAR_VARIATION_SELECTOR))
        return false;
    const auto before = UChar32(chars[i - 1]);
    // Mongolian picks among the forms of a letter with its own selectors.
    if (isMongolianLetter(before))
        return QChar::script(chars[i]) == QChar::Script_Mongolian;
    if (chars[i] == EmojiPresentation || chars[i] == TextPresentation)
        return u_hasBinaryProperty(before, UCHAR_EMOJI);
    return u_hasBinaryProperty(before, UCHAR_IDEOGRAPHIC) || u_hasBinaryProperty(before, UCHAR_MATH);
}

bool separatesAVowelAt(const QList<uint> &chars, qsizetype i, bool isEnd)
{
    if (chars[i] != MongolianVowelSeparator || i == 0 || !isMongolianLetter(chars[i - 1]))
        return false;
    return isEnd || (i + 1 < chars.size() && (chars[i + 1] == MongolianA || chars[i + 1] == MongolianE));
}

// Whether the character at `i` is one that a name must not hold, in its place: a joiner between two pictographs
// makes one picture of them, as in a family, and the joiners of a script and the variation selectors have their own
// places. `isEnd` takes the character for the last of a name that is still typed, and `isUnfinished` the name.
bool isHiddenAt(const QList<uint> &chars, qsizetype i, bool isEnd = false, bool isUnfinished = false)
{
    const char32_t c = chars[i];
    const bool joinsPictographs = c == ZeroWidthJoiner && i > 0 && i + 1 < chars.size() && endsPictograph(chars[i - 1])
        && isPictograph(chars[i + 1]);
    const bool isJoiner = c == ZeroWidthJoiner || c == ZeroWidthNonJoiner;
    return isRefused(c) && !joinsPictographs && !(isJoiner && isJoinerInItsPlace(chars, i, isEnd))
        && !selectsVariationAt(chars, i) && !spellsAFlagAt(chars, i, isUnfinished)
        && !separatesAVowelAt(chars, i, isEnd);
}

} // namespace

bool Names::isFit(const QString &name)
{
    if (name.size() > MaxLength)
        return false;
    const QList<uint> chars = name.toUcs4();
    bool showsSomething = false;
    int marks = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (isHiddenAt(chars, i) || hasNoBase(chars, i))
            return false;
        marks = QChar::isMark(chars[i]) ? marks + 1 : 0;
        if (marks > MaxMarksInARow)
            return false;
        showsSomething = showsSomething || namesSomeone(chars[i]);
    }
    return showsSomething;
}

QString Names::withoutHidden(const QString &name)
{
    const QList<uint> chars = name.toUcs4();
    QList<uint> kept;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        // A joiner just typed waits for what it will join.
        const bool isLast = i + 1 == chars.size();
        const bool mayJoin = chars[i] == ZeroWidthJoiner && i > 0 && isLast && endsPictograph(chars[i - 1]);
        if (mayJoin || !isHiddenAt(chars, i, isLast, true))
            kept.append(chars[i]);
    }
    if (kept.size() == chars.size())
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

QString Names::composed(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C);
}

bool Names::replaces(const QString &before, const QString &after)
{
    qsizetype kept = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (kept < shorter && before[kept] == after[kept])
        ++kept;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < shorter - kept && before[before.size() - 1 - keptAtEnd] == after[after.size() - 1 - keptAtEnd])
        ++keptAtEnd;
    const qsizetype takenAway = before.size() - kept - keptAtEnd;
    const bool onlyOneCharacter = before.sliced(kept, takenAway).toUcs4().size() <= 1;
    return !before.isEmpty() && (!onlyOneCharacter || takenAway == before.size());
}
