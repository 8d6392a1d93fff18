#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

/// An item painted at the size that it has on screen. One painted in canvas units would be resampled to the window,
/// which without a GPU turns smooth edges into stairs.
///
/// It holds one picture, and only while it shows. QQuickPaintedItem holds up to three, also on pages that are hidden.
class PaintedItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In the item's units, on a clear ground.
    virtual void paint(QPainter *painter) = 0;

protected:
    explicit PaintedItem(QQuickItem *parent);

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
};
