/*
 * Draws a bordered, rounded card and then FaceText's text inside its padding, redrawing when one
 * of its own properties changes.
 */
#include "room/face/objects/FaceCard.h"

#include <QPainter>

FaceCard::FaceCard(QObject *parent)
    : FaceText(parent)
{
    for (const auto changed : {&FaceCard::colorChanged, &FaceCard::borderColorChanged, &FaceCard::borderWidthChanged,
                               &FaceCard::radiusChanged, &FaceCard::paddingChanged})
        connect(this, changed, this, &FaceCard::redraw);
}

void FaceCard::draw(QPainter &painter, const QRectF &bounds)
{
    // Pixels for each centimetre: bounds 180 pixels wide for a width of 18 give 10.
    const qreal centimetre = bounds.width() / width();
    const auto inset = [&](qreal pixels) { return bounds.adjusted(pixels, pixels, -pixels, -pixels); };

    // A pen is centred on its outline, so half the border is taken off: 0.35 wide at 10 pixels
    // insets by 1.75.
    const QRectF outline = inset(_borderWidth * centimetre / 2);
    painter.setPen(_borderWidth > 0 ? QPen(_borderColor, _borderWidth * centimetre) : QPen(Qt::NoPen));
    painter.setBrush(_color);
    painter.drawRoundedRect(outline, _radius * centimetre, _radius * centimetre);
    FaceText::draw(painter, inset(_padding * centimetre));
}
