#include "ui/text/Fonts.h"

#include <QGuiApplication>

namespace {
const QString emojiFamily = QStringLiteral("Noto Color Emoji");
}

void Fonts::install()
{
    QGuiApplication::setFont(text(32));
}

QFont Fonts::text(int pixelSize)
{
    // The emoji font has to be named: left to the system's fallback, some emoji come from a black outline font.
    QFont font({QStringLiteral("Quicksand"), emojiFamily, QStringLiteral("NanumGothic")});
    font.setBold(true);
    font.setPixelSize(pixelSize);
    // Hinting fits glyphs to a pixel grid that the scaled canvas does not have.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Fonts::emoji(int pixelSize)
{
    QFont font(emojiFamily);
    font.setPixelSize(pixelSize);
    return font;
}
