#include "games/common/stage/StageSlots.h"

#include "core/config/Config.h"
#include "games/common/hub/GamesController.h"
#include "room/QuilloRoom.h"
#include "ui/YUp.h"

void StageSlots::repositionSelfieMasks(const QString &star)
{
    after(0, [this, star] { arrange(star); });
}

void StageSlots::arrange(const QString &star)
{
    QStringList uids = GamesController::players();
    uids.prepend(uids.removeOne(star) ? star : QString());
    setUidsBySlot(uids.mid(0, Config::MAXIMUM_NUM_OF_PLAYERS));
    QuilloRoom::instance()->resizeRectSmallWindow(star != QuilloRoom::instance()->selfuid());
}

QPointF StageSlots::slotPosition(int slotCount, int slot)
{
    static const QHash<int, QList<QPointF>> positions{
        {2, {{0, -250}}},
        {3, {{-120, -250}, {120, -250}}},
        {4, {{-210, -250}, {0, -250}, {210, -250}}},
        {5, {{-210, -250}, {0, -250}, {210, -250}, {0, -460}}},
        // Two in the lower row sit side by side in its middle, as one does alone, and leave no gap between them.
        {6, {{-210, -250}, {0, -250}, {210, -250}, {-105, -460}, {105, -460}}},
    };
    return YUp::offset(positions.value(slotCount).value(slot - 1));
}
