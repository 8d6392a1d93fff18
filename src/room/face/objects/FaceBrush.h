#pragma once

#include "room/face/objects/FaceObject.h"

#include <QColor>

/// Paint in the air. While `painting`, it traces the path that its tip takes through the picture, and the paint stays
/// until clear(). Declare it beside the anchor, not under it, so that the paint also stays when the face goes.
class FaceBrush : public FaceObject
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(FaceObject, tip)
    ZIB_PROPERTY(bool, painting, setPainting, false)
    ZIB_PROPERTY(QColor, color, setColor, 0xff, 0x00, 0xe5)
    /// In pixels of the face picture.
    ZIB_PROPERTY(qreal, lineWidth, setLineWidth, 14)

public:
    explicit FaceBrush(QObject *parent = nullptr);

    Q_INVOKABLE void clear();

    void paint(QPainter &painter, const FaceProjection &projection) override;

protected:
    void update() override;

private:
    // Each step is painted once, so a long drawing costs no more than a short one.
    QImage _paint;
    std::optional<QPointF> _last;
};
