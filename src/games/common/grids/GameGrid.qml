import QtQuick
import Zib.Games.Common
import Zib.Room

// Repeats its one child, a GameSlot, for each player.
Item {
    id: grid

    required property GamePlayerLayouts layouts
    default property alias delegate: repeater.delegate

    function areaOf(slot: int): rect {
        return PlayerGrid.slotRect(Qt.size(width, height), repeater.count, slot);
    }

    Repeater {
        id: repeater

        model: grid.layouts.uidsBySlot
    }
}
