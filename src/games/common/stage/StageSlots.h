#pragma once

#include "platform/engine/Component.h"

#include <QPointF>

/// Who sits where on a stage: one player in the large slot, and the others in small ones below.
class StageSlots : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game has it.")
    /// The uid in each slot. The first is the large one, and holds "" when its player has gone. Empty before the game.
    ZIB_PROPERTY(QStringList, uidsBySlot, setUidsBySlot)

public:
    using Component::Component;

    /// A frame later, puts this player in the large slot and all others of the room in the small ones.
    void repositionSelfieMasks(const QString &star);
    /// The same, at once.
    void arrange(const QString &star);
    /// Whether the stage has ever taken the place of the room's tiles.
    bool isArranged() const { return !uidsBySlot().isEmpty(); }

    /// The middle of a small slot (1 to 5), from the middle of the stage, with y downward.
    Q_INVOKABLE static QPointF slotPosition(int slotCount, int slot);
};
