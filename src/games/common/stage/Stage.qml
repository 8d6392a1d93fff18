pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Room
import Zib.Ui

// Covers the room with one large picture and up to five small ones. Between them is room for a card: `panel`.
Item {
    id: stage

    required property StageSlots selfieStreams
    // For a game that keeps points.
    property Scoreboard points
    // The small pictures are buttons.
    property bool takesTaps: false
    // Shown over each small picture of a player with points, when not empty.
    property string toolTip
    property real starWidth: 480
    property real starTopShare: 0.5

    readonly property var uids: Array.from(selfieStreams.uidsBySlot)
    readonly property bool hasTwoRows: uids.length > 4
    readonly property rect panel: Qt.rect(55, hasTwoRows ? 570 : 620, 640, hasTwoRows ? 156 : 166)
    readonly property rect star: Qt.rect((width - starWidth) / 2, 70, starWidth, panel.y + 30 - 70)

    signal slotTapped(string uid)

    function areaOf(slot: int): rect {
        if (slot === 0)
            return star;
        const middle = selfieStreams.slotPosition(uids.length, slot);
        const size = hasTwoRows ? Qt.size(190, 190) : Qt.size(190, 250);
        const shift = hasTwoRows ? -62 : 40;
        return Qt.rect((width - size.width) / 2 + middle.x, (height - size.height) / 2 + middle.y + shift, size.width, size.height);
    }

    anchors.fill: parent
    visible: uids.length > 0

    Backdrop {
        anchors.fill: parent
        plain: true
    }

    InputBlocker {
    }

    Repeater {
        model: stage.uids.length

        Item {
            id: slot

            required property int index
            readonly property string uid: stage.uids[index] ?? ""
            readonly property rect area: stage.areaOf(index)

            objectName: uid
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            visible: uid !== "" || stage.uids.length === 1

            onUidChanged: popIn.restart()

            NumberAnimation {
                id: popIn

                duration: Theme.slow
                easing.type: Easing.OutBack
                from: 0.8
                property: "scale"
                target: slot
                to: 1
            }

            PlayerVideo {
                objectName: slot.index === 0 ? "starVideo" : "video"
                anchors.fill: parent
                radius: slot.index === 0 ? 44 : 32
                topShare: slot.index === 0 ? stage.starTopShare : 0.5
                uid: slot.uid
            }

            Pressable {
                objectName: "onTapPlayerScoreboard"
                anchors.fill: parent
                radius: 32
                text: CurrentRoom.room.namesByUid[slot.uid] ?? ""
                visible: stage.takesTaps

                onClicked: stage.slotTapped(slot.uid)
            }

            ScoreMarks {
                id: marks

                badgeInset: slot.index === 0 ? Qt.point(slot.width - 50, slot.height - 130) : Qt.point(-10, -14)
                points: stage.points
                uid: slot.uid
            }

            Tooltip {
                objectName: "scoreboardToolTip"
                y: slot.height - height + 24
                anchors.horizontalCenter: parent.horizontalCenter
                maximumWidth: 240
                tailEdge: Qt.TopEdge
                text: stage.toolTip
                visible: text !== "" && slot.index > 0 && marks.hasBadge
            }
        }
    }
}
