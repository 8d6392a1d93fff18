#pragma once

#include "room/face/objects/FaceText.h"

/// A rounded card with text on it: `FaceCard { text: phrase; y: 10; z: 5; width: 18; height: 9 }`. To flip it, animate
/// its `turn` or `tilt`. With a radius of half its size it is a disc.
class FaceCard : public FaceText
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QColor, color, setColor, 0x6c, 0x1e, 0xa8)
    ZIB_PROPERTY(QColor, borderColor, setBorderColor, Qt::white)
    ZIB_PROPERTY(qreal, borderWidth, setBorderWidth, 0.35)
    ZIB_PROPERTY(qreal, radius, setRadius, 1.5)
    /// Between the text and the edge.
    ZIB_PROPERTY(qreal, padding, setPadding, 0.9)

public:
    explicit FaceCard(QObject *parent = nullptr);

protected:
    void draw(QPainter &painter, const QRectF &bounds) override;
};
