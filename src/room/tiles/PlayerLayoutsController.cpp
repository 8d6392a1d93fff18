/*
 * Keeps a snapshot of the other players, taken when arrangeSelfieStreams is let through, and
 * decides from it where the toolbar goes.
 */
#include "room/tiles/PlayerLayoutsController.h"

#include "room/QuilloRoom.h"

void PlayerLayoutsController::start()
{
    connect(QuilloRoom::instance(), &QuilloRoom::selfuidChanged, this, &PlayerLayoutsController::uidsBySlotChanged);
    repositionToolBar(true);
}

QStringList PlayerLayoutsController::uidsBySlot() const
{
    // The own uid is read afresh and only the others are a snapshot, which is why start() forwards
    // selfuidChanged.
    return QStringList{QuilloRoom::instance()->selfuid()} + _others;
}

void PlayerLayoutsController::arrangeSelfieStreams(bool isLoadGame)
{
    const QuilloRoom *room = QuilloRoom::instance();
    if ((isHeldByGame() && !isLoadGame) || room->isGameLoading())
        return;
    qInfo() << "[PlayerLayoutsController] arrangeSelfieStreams isSendFrame:" << room->isSendFrame();

    if (const QStringList others = room->otherUserIds(); others != _others) {
        _others = others;
        Q_EMIT uidsBySlotChanged();
    }
    repositionToolBar(_others.isEmpty());
}

void PlayerLayoutsController::repositionToolBar(bool isAnchor)
{
    // A picture 640 high needs a canvas of more than 740; an unset height of 0 never qualifies.
    constexpr qreal spaceNeeded = 100;
    setIsToolBarUnderCamera(isAnchor && selfieCameraHeight() > 0
                            && canvasSize().height() > selfieCameraHeight() + spaceNeeded);
}
