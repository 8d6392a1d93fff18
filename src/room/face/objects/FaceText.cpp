/*
 * Draws wrapped, centred text on a sheet, starting from the wanted letter size and shrinking until
 * it fits. Changes of text, colour or size discard the raster; the base does so for width and
 * height.
 */
#include "room/face/objects/FaceText.h"

#include "ui/text/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int layout = int(Qt::AlignCenter) | int(Qt::TextWordWrap);

} // namespace

FaceText::FaceText(QObject *parent)
    : FaceSheet(parent)
{
    for (const auto changed : {&FaceText::textChanged, &FaceText::textColorChanged, &FaceText::fontSizeChanged})
        connect(this, changed, this, &FaceText::redraw);
}

void FaceText::draw(QPainter &painter, const QRectF &bounds)
{
    const qreal pixelsPerCentimetre = painter.device()->width() / width();
    // Letters start at no more than 80% of the height, and at least 1 pixel, as a font's pixel
    // size must be positive.
    QFont font = Fonts::text(qMax(1, qRound(qMin(_fontSize * pixelsPerCentimetre, 0.8 * bounds.height()))));
    const auto fits = [&] {
        const QRectF needed = QFontMetricsF(font).boundingRect(bounds, layout, _text);
        return needed.width() <= bounds.width() && needed.height() <= bounds.height();
    };
    // Integer division takes off at least one pixel each time, 10 to 9 or 2 to 1, so the loop ends
    // even if nothing fits.
    while (font.pixelSize() > 1 && !fits())
        font.setPixelSize(font.pixelSize() * 9 / 10);

    painter.setFont(font);
    painter.setPen(_textColor);
    painter.drawText(bounds, layout, _text);
}
