#pragma once

#include "room/face/objects/FaceSheet.h"

#include <QUrl>

/// An SVG or a picture of the app's own: `FaceSprite { source: "art/hat.svg"; y: 14; width: 22 }`.
class FaceSprite : public FaceSheet
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QUrl, source, setSource)

public:
    explicit FaceSprite(QObject *parent = nullptr);

protected:
    void draw(QPainter &painter, const QRectF &bounds) override;
    qreal naturalProportion() const override { return _proportion; }

private:
    void _load();

    QString _file;
    qreal _proportion = 0;
};
