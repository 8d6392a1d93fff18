/*
 * Fills a game's slots from order(), which a subclass may replace; the resulting uidsBySlot is a
 * snapshot that holds until the next placing or removal.
 */
#include "games/common/grids/GamePlayerLayouts.h"

#include "platform/engine/Window.h"
#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"

void GamePlayerLayouts::assignSelfiesToGameLayers(double delay)
{
    after(delay, [this] { assignSelfiesToGameLayers(); });
}

void GamePlayerLayouts::assignSelfiesToGameLayers()
{
    const QStringList uids = order();
    setUidsBySlot(uids.size() < 2 ? QStringList() : uids);
}

void GamePlayerLayouts::removePlayerFromHostSurfaces(const QString &uid)
{
    QStringList uids = uidsBySlot();
    // Swapping in an empty uid keeps the list's length, so the others stay in their slots and
    // middleBarsY() counts the same number.
    std::ranges::replace(uids, uid, QString());
    setUidsBySlot(uids);
}

QStringList GamePlayerLayouts::order() const
{
    return PlayerLayoutsController::instance()->uidsBySlot();
}

void DodgeballPlayerLayouts::start()
{
    connect(PlayerLayoutsController::instance(), &PlayerLayoutsController::uidsBySlotChanged, this,
            qOverload<>(&GamePlayerLayouts::assignSelfiesToGameLayers));
}

QStringList LaughChallengePlayerLayouts::order() const
{
    return QStringList{QuilloRoom::instance()->selfuid()} + QuilloRoom::instance()->otherUserIds();
}

qreal WhisperChallengePlayerLayouts::middleBarsY() const
{
    const qsizetype players = uidsBySlot().size();
    // Five or more slots on a canvas 1200 high give 1200 / 6 - 25 = 175; four give 0.
    if (players >= 5)
        return Window::canvasSize.height() / 6.0 - 25;
    return players == 3 ? 35 : 0;
}
