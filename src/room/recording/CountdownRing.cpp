/*
 * Draws the ring as one arc with round ends and repaints when any of its three properties changes.
 */
#include "room/recording/CountdownRing.h"

#include <QPainter>

CountdownRing::CountdownRing(QQuickItem *parent)
    : PaintedItem(parent)
{
    for (const auto changed :
         {&CountdownRing::fillAmountChanged, &CountdownRing::thicknessChanged, &CountdownRing::colorChanged})
        connect(this, changed, this, [this] { update(); });
}

void CountdownRing::paint(QPainter *painter)
{
    // QPainter counts sixteenths of a degree counterclockwise from three o'clock: a quarter turn
    // starts at the top, and a negative span runs clockwise. A fill of 0.25 spans -1440.
    constexpr int fullTurn = 360 * 16;
    // The pen straddles its path, so a thickness of 8 needs an inset of 4 to stay within the item.
    const double inset = thickness() / 2;
    painter->setPen(QPen(color(), thickness(), Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), fullTurn / 4,
                     -qRound(fillAmount() * fullTurn));
}
