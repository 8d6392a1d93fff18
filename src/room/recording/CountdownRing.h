/*
 * Declares a painted item whose look follows from three properties, with fillAmount running from 0
 * for empty to 1 for a full turn.
 */
#pragma once

#include "platform/engine/Properties.h"
#include "ui/pictures/PaintedItem.h"

/// A ring that fills clockwise from the top.
class CountdownRing : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(double, fillAmount, setFillAmount, 0)
    ZIB_PROPERTY(double, thickness, setThickness, 8)
    ZIB_PROPERTY(QColor, color, setColor)

public:
    explicit CountdownRing(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
};
