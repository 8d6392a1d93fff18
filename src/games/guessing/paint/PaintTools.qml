import QtQuick
import Zib.Games.Guessing
import Zib.Ui

// Whether the brush is down, and the two pots of paint.
Column {
    id: tools

    required property Draw draw
    required property bool isPainting
    readonly property color paint: draw.color === "green" ? Theme.online : Theme.pink

    component Pot: Pressable {
        id: pot

        required property Draw draw
        required property string name
        property color color

        objectName: name + "Color"
        checked: draw.color === name
        pressedScale: 0.88

        background: Plate {
            implicitWidth: Theme.iconButtonSize
            implicitHeight: Theme.iconButtonSize
            border.color: Theme.white
            border.width: pot.checked ? 7 : 0
            color: Theme.glass
            radius: pot.radius

            Plate {
                anchors.fill: parent
                anchors.margins: 14
                color: pot.color
                radius: width / 2
            }
        }

        onClicked: draw.onTapColor(name)
    }

    spacing: 20

    IconButton {
        objectName: "drawIcon"
        color: tools.isPainting ? Theme.white : Theme.glass
        iconColor: tools.isPainting ? Qt.darker(tools.paint, 1.15) : Theme.white
        iconName: "edit"
        text: tools.isPainting ? qsTr("Lift the brush") : qsTr("Start painting")

        onClicked: tools.draw.onTapDrawBackground()
    }
    Pot {
        color: Theme.pink
        draw: tools.draw
        name: "pink"
        text: qsTr("Pink")
    }
    Pot {
        color: Theme.online
        draw: tools.draw
        name: "green"
        text: qsTr("Green")
    }
}
