#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// An item painted at the size that it has on screen. One painted in canvas units would be resampled to the window,
/// which without a GPU turns smooth edges into stairs.
class PaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit PaintedItem(QQuickItem *parent);

private:
    void _fitTexture();
};
