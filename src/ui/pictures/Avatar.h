#pragma once

#include "ui/pictures/PaintedItem.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

/// A round profile picture. Without an image it shows the default one.
class Avatar : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(qreal size MEMBER _size NOTIFY sizeChanged)
    /// Of the corners. Unless it is set, the picture is round.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit Avatar(QQuickItem *parent = nullptr);

    static QImage defaultPicture();

    QImage image() const { return _image; }
    void setImage(const QImage &image);

    qreal radius() const { return _radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void imageChanged();
    void sizeChanged();
    void radiusChanged();

private:
    QImage _image;
    qreal _size = 104;
    qreal _radius = qInf();
};
