import QtQuick
import Zib.Ui

Pressable {
    id: card

    property color color
    property alias emoji: picture.text
    // The game needs more players than there are.
    property bool isLocked: false

    radius: Theme.radius

    Accessible.description: isLocked ? warningText.text : ""

    background: Card {
        color: card.isLocked ? Qt.tint(card.color, Qt.alpha(Theme.ink, 0.55)) : card.hovered ? Qt.lighter(card.color, 1.08) : card.color
        depth: card.down ? 0 : 7
    }

    Plate {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        // A long name takes a second line, and the picture gives way to it.
        width: card.height - 74 - (title.lineCount - 1) * title.font.pixelSize
        height: width
        color: Theme.frost
        opacity: card.isLocked ? 0.55 : 1
        radius: width / 2

        Emoji {
            id: picture

            anchors.centerIn: parent
            size: 72
        }
    }
    Label {
        id: title

        x: 12
        anchors.top: disc.bottom
        anchors.topMargin: 8
        width: card.width - 2 * x
        font.pixelSize: 30
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.95
        maximumLineCount: 2
        opacity: card.isLocked ? 0.8 : 1
        text: card.text
        wrapMode: Text.WordWrap

        Accessible.ignored: true
    }
    Plate {
        objectName: "overlayWarning"
        anchors.bottom: disc.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: warningText.width + 36
        height: 42
        color: Theme.yellow
        radius: height / 2
        visible: card.isLocked

        Label {
            id: warningText

            anchors.centerIn: parent
            color: Theme.ink
            font.pixelSize: 22
            text: qsTr("Needs a friend")
        }
    }
}
