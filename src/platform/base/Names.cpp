#include "platform/base/Names.h"

#include <unicode/uchar.h>

namespace {

constexpr qsizetype MaxLength = 200;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t FirstSkinTone = 0x1F3FB;
constexpr char32_t LastSkinTone = 0x1F3FF;

// Drawn as nothing, though Unicode counts it as a visible symbol. The Hangul fillers are ignorable already.
constexpr char32_t BrailleBlank = 0x2800;

bool isPictograph(char32_t c)
{
    return QChar::category(c) == QChar::Symbol_Other;
}

// Also its colour and skin tone, which come after it.
bool endsPictograph(char32_t c)
{
    return isPictograph(c) || c == EmojiPresentation || (c >= FirstSkinTone && c <= LastSkinTone);
}

bool showsNothing(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Mark_NonSpacing
        || QChar::category(c) == QChar::Mark_Enclosing;
}

// Characters that fonts skip, such as the Hangul fillers and the grapheme joiner, make a name that looks like another.
bool isIgnorable(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c == BrailleBlank;
}

bool isRefused(char32_t c)
{
    if (isIgnorable(c))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QChar::isNonCharacter(c);
    }
}

} // namespace

bool Names::isFit(const QString &name)
{
    if (name.size() > MaxLength)
        return false;
    const QList<uint> chars = name.toUcs4();
    bool showsSomething = false;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // A joiner between two pictographs makes one picture of them, as in a family.
        const bool joinsPictographs = c == ZeroWidthJoiner && i > 0 && i + 1 < chars.size()
            && endsPictograph(chars[i - 1]) && isPictograph(chars[i + 1]);
        // A variation selector picks the look of the character before it, as the red of a heart, once.
        const bool selectsVariation = u_hasBinaryProperty(UChar32(c), UCHAR_VARIATION_SELECTOR) && i > 0
            && !isRefused(chars[i - 1]) && !showsNothing(chars[i - 1]);
        if (isRefused(c) && !joinsPictographs && !selectsVariation)
            return false;
        showsSomething = showsSomething || !showsNothing(c);
    }
    return showsSomething;
}
