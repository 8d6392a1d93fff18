#pragma once

#include "room/face/objects/FaceObject.h"

/// The base of flat face objects, centred on their position. A sheet is drawn once, at about the size it shows at, and
/// from then on only placed. Derive from it and override draw() for a look of your own.
class FaceSheet : public FaceObject
{
    Q_OBJECT
    QML_ANONYMOUS
    ZIB_PROPERTY(qreal, width, setWidth, 10)
    /// Left at 0, it follows from the width.
    ZIB_PROPERTY(qreal, height, setHeight, 0)
    /// For round things: the sheet faces the camera however the head turns.
    ZIB_PROPERTY(bool, billboard, setBillboard, false)

public:
    explicit FaceSheet(QObject *parent = nullptr);

    void paint(QPainter &painter, const FaceProjection &projection) override;

protected:
    /// Fills `bounds`, which is in pixels. Nothing is mirrored, even from behind: text reads the right way.
    virtual void draw(QPainter &painter, const QRectF &bounds) = 0;
    /// Height over width, for a sheet that is given no height.
    virtual qreal naturalProportion() const { return 1; }
    /// To be called when draw() would give something else.
    void redraw() { _raster = {}; }

private:
    void _rasterise(QSizeF size, qreal shownSide);

    QImage _raster;
};
