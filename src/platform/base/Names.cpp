#include "platform/base/Names.h"

#include <QSet>

namespace {

constexpr qsizetype MaxLength = 200;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t FirstSkinTone = 0x1F3FB;
constexpr char32_t LastSkinTone = 0x1F3FF;

// Letters that fonts draw as nothing.
const QSet<char32_t> BlankLetters = {0x115F, 0x1160, 0x3164, 0xFFA0, 0x2800};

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
    return QChar::isSpace(c) || BlankLetters.contains(c) || QChar::category(c) == QChar::Mark_NonSpacing
        || QChar::category(c) == QChar::Mark_Enclosing;
}

bool isRefused(char32_t c)
{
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
        if (isRefused(c) && !joinsPictographs)
            return false;
        showsSomething = showsSomething || !showsNothing(c);
    }
    return showsSomething;
}
