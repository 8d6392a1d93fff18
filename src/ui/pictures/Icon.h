#pragma once

#include "ui/pictures/PaintedItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

/// One of the line icons in icons/, in any colour.
class Icon : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The icon's file name without ".svg". Empty draws nothing.
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    /// Turns the drawing, in degrees. Unlike `rotation`, it stays smooth without a GPU.
    Q_PROPERTY(qreal angle MEMBER _angle NOTIFY changed)
    Q_PROPERTY(qreal size MEMBER _size NOTIFY sizeChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);

    /// Paints an icon without an item, as the streamed picture needs.
    static void draw(QPainter &painter, const QString &name, const QColor &color, const QRectF &bounds);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();
    void sizeChanged();

private:
    QString _name;
    QColor _color = Qt::white;
    qreal _angle = 0;
    qreal _size = 48;
};
