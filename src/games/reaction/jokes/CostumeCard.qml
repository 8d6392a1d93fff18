import QtQuick
import Zib.Games.Reaction
import Zib.Ui

// A costume on a model, with its name.
Card {
    id: card

    required property string name
    property bool isChosen: false

    readonly property var costume: Costumes.all[name]
    // The scale of the drawings, and where the middle of the head is.
    readonly property real centimetre: 5.4
    readonly property real headY: 120

    implicitWidth: 200
    implicitHeight: 244
    border.color: Theme.pink
    border.width: isChosen ? 8 : 0
    color: isChosen ? Theme.lilac : Theme.violet

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.headY - 0.3 * card.centimetre - height / 2
        width: 19 * card.centimetre
        fillMode: Image.PreserveAspectFit
        source: Costumes.drawing("head")
        sourceSize.width: 1.5 * width
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.headY - card.costume.y * card.centimetre - height / 2
        width: card.costume.width * card.centimetre
        fillMode: Image.PreserveAspectFit
        source: Costumes.drawing(card.name)
        sourceSize.width: 1.5 * width
    }

    Label {
        y: card.height - height - 14
        anchors.horizontalCenter: parent.horizontalCenter
        color: card.isChosen ? Theme.purple : Theme.white
        font.pixelSize: Theme.fontSmall
        text: card.costume.title
    }

    Plate {
        x: card.width - width + 6
        y: -10
        width: 52
        height: width
        color: Theme.pink
        radius: width / 2
        visible: card.isChosen

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 34
        }
    }
}
