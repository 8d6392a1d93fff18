#pragma once

#include "platform/engine/Component.h"

#include <QSizeF>
#include <QStringList>

/// Says where the room's tiles and its toolbar go. While a game holds the layout, it does not follow the players.
class PlayerLayoutsController : public Component, public Published<PlayerLayoutsController>
{
    Q_OBJECT
    QML_ELEMENT
    /// The players as last arranged. The first is always the own uid, which is "" before the first join.
    Q_PROPERTY(QStringList uidsBySlot READ uidsBySlot NOTIFY uidsBySlotChanged)
    ZIB_PROPERTY(QSizeF, canvasSize, setCanvasSize)
    /// The height of the own picture when it has the canvas to itself.
    ZIB_PROPERTY(qreal, selfieCameraHeight, setSelfieCameraHeight, 0)
    /// On a canvas much taller than that, a player who is alone has the toolbar right under the picture.
    ZIB_PROPERTY(bool, isToolBarUnderCamera, setIsToolBarUnderCamera, false)
    /// A loaded game has the tiles where it wants them, from its start until the hub closes it.
    ZIB_PROPERTY(bool, isHeldByGame, setIsHeldByGame, false)

public:
    using Component::Component;

    QStringList uidsBySlot() const;

    /// Does nothing while a game is loading, nor while a game holds the layout unless isLoadGame is set.
    void arrangeSelfieStreams(bool isLoadGame);
    void repositionToolBar(bool isAnchor);

Q_SIGNALS:
    void uidsBySlotChanged();

protected:
    void start() override;

private:
    QStringList _others;
};
