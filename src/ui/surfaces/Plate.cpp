/*
 * Changes of colour, radius or border schedule a repaint, which draws fill and border as one
 * rounded rectangle.
 */
#include "ui/surfaces/Plate.h"

#include <QPainter>

Plate::Plate(QQuickItem *parent)
    : PaintedItem(parent)
{
    const auto repaint = [this] { update(); };
    connect(this, &Plate::colorChanged, this, repaint);
    connect(this, &Plate::radiusChanged, this, repaint);
    connect(&_border, &PlateBorder::colorChanged, this, repaint);
    connect(&_border, &PlateBorder::widthChanged, this, repaint);
}

void Plate::paint(QPainter *painter)
{
    // A pen straddles its path, so the path moves in by half the border: width 4 and radius 10
    // give inset 2 and corner 8.
    const qreal inset = _border.width() / 2;
    const qreal corner = std::max(0.0, std::min({_radius, width() / 2, height() / 2}) - inset);
    painter->setPen(inset > 0 ? QPen(_border.color(), _border.width()) : QPen(Qt::NoPen));
    painter->setBrush(_color);
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), corner, corner);
}
