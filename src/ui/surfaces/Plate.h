#pragma once

#include "ui/pictures/PaintedItem.h"

#include "platform/engine/Properties.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class PlateBorder : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    ZIB_PROPERTY(QColor, color, setColor, Qt::black)
    ZIB_PROPERTY(qreal, width, setWidth, 0)
};

/// A rounded Rectangle with clean edges in every renderer. Without a GPU, Qt pieces a Rectangle together from corners
/// and strips, which on the scaled canvas come out jagged and leave hairlines between them.
class Plate : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QColor, color, setColor, Qt::white)
    ZIB_PROPERTY(qreal, radius, setRadius, 0)
    Q_PROPERTY(PlateBorder *border READ border CONSTANT)

public:
    explicit Plate(QQuickItem *parent = nullptr);

    PlateBorder *border() { return &_border; }

    void paint(QPainter *painter) override;

private:
    PlateBorder _border;
};
