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

// Whether the character at `i` is one that a name must not hold, in its place: a joiner between two pictographs
// makes one picture of them, as in a family, and a variation selector picks the look of the character before it, as
// the red of a heart, once.
bool isHiddenAt(const QList<uint> &chars, qsizetype i)
{
    const char32_t c = chars[i];
    const bool joinsPictographs = c == ZeroWidthJoiner && i > 0 && i + 1 < chars.size() && endsPictograph(chars[i - 1])
        && isPictograph(chars[i + 1]);
    const bool selectsVariation = u_hasBinaryProperty(UChar32(c), UCHAR_VARIATION_SELECTOR) && i > 0
        && !isRefused(chars[i - 1]) && !showsNothing(chars[i - 1]);
    return isRefused(c) && !joinsPictographs && !selectsVariation;
}

} // namespace

bool Names::isFit(const QString &name)
{
    if (name.size() > MaxLength)
        return false;
    const QList<uint> chars = name.toUcs4();
    bool showsSomething = false;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (isHiddenAt(chars, i))
            return false;
        showsSomething = showsSomething || !showsNothing(chars[i]);
    }
    return showsSomething;
}

QString Names::withoutHidden(const QString &name)
{
    const QList<uint> chars = name.toUcs4();
    QList<uint> kept;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        // A joiner just typed after a pictograph waits for the one that it will join.
        const bool mayJoin
            = chars[i] == ZeroWidthJoiner && i > 0 && i + 1 == chars.size() && endsPictograph(chars[i - 1]);
        if (mayJoin || !isHiddenAt(chars, i))
            kept.append(chars[i]);
    }
    if (kept.size() == chars.size())
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}
