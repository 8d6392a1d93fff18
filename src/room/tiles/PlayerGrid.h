#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// The grid that the room and the games lay their players out in.
class PlayerGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Where a slot lies in an area shared by one to six players, with y downward. Slot 0 is the player's own, and
    /// always in the lowest row. Empty for a slot that this many players do not have.
    Q_INVOKABLE static QRectF slotRect(QSizeF area, int players, int slot);
};
