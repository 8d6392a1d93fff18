import QtQuick
import QtQuick.Layouts
import Zib.Ui

// A card over a dimmed screen, which pops in when it becomes `visible`. Children are stacked under the texts;
// give them `Layout.fillWidth`. A tap outside or Escape emits `dismissed`.
ModalScope {
    id: dialog

    property alias emoji: picture.text
    property alias title: heading.text
    property alias text: message.text
    default property alias content: column.data

    signal dismissed

    anchors.fill: parent
    enabled: visible
    modal: visible

    Accessible.name: title
    Accessible.role: Accessible.Dialog
    Keys.onEscapePressed: dismissed()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {
            onClicked: dialog.dismissed()
        }
    }

    Card {
        id: card

        anchors.centerIn: parent
        width: Math.min(620, dialog.width - 2 * Theme.margin)
        height: column.implicitHeight + 2 * column.y
        radius: Theme.sheetRadius

        PopIn {
            target: card
        }

        InputBlocker {
        }

        ColumnLayout {
            id: column

            x: 48
            y: 48
            width: card.width - 2 * x
            spacing: Theme.spacing

            Emoji {
                id: picture

                size: 110
                visible: text !== ""

                Layout.alignment: Qt.AlignHCenter
            }
            Paragraph {
                id: heading

                objectName: "title"
                color: Theme.ink
                font.pixelSize: Theme.fontHeading
                maximumLineCount: 4
                visible: text !== ""

                Layout.fillWidth: true
            }
            Paragraph {
                id: message

                objectName: "text"
                color: Theme.mutedText
                font.pixelSize: 30
                maximumLineCount: 10
                visible: text !== ""

                Layout.bottomMargin: 12
                Layout.fillWidth: true
            }
        }
    }
}
