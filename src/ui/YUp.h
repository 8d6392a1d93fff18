#pragma once

#include <QRectF>

/// Layouts are worked out with y upward from the parent's lower left corner; items have y downward from the upper
/// left. Every function here takes the first and returns the second.
namespace YUp {

/// Anchors and pivots, as fractions of a rectangle.
inline constexpr QPointF bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
inline constexpr QPointF left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr QPointF topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};

/// A movement or an offset.
constexpr QPointF offset(QPointF by)
{
    return {by.x(), -by.y()};
}

/// The point that lies `position` away from an anchor of the parent.
constexpr QPointF point(QSizeF parent, QPointF anchor, QPointF position = {})
{
    return QPointF(anchor.x() * parent.width(), (1 - anchor.y()) * parent.height()) + offset(position);
}

/// A rectangle of `size` whose pivot lies `position` away from an anchor of the parent.
constexpr QRectF rect(QSizeF parent, QPointF anchor, QPointF pivot, QPointF position, QSizeF size)
{
    return {point(parent, anchor, position) - point(size, pivot), size};
}

/// A rectangle stretched between two anchors, with its lower left and upper right corners offset from them.
constexpr QRectF stretched(QSizeF parent, QPointF anchorMin, QPointF anchorMax, QPointF offsetMin = {},
                           QPointF offsetMax = {})
{
    const QPointF lowerLeft = point(parent, anchorMin, offsetMin);
    const QPointF upperRight = point(parent, anchorMax, offsetMax);
    return {QPointF(lowerLeft.x(), upperRight.y()), QPointF(upperRight.x(), lowerLeft.y())};
}

} // namespace YUp
