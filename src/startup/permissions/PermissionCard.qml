import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// One thing to allow. Its circle turns green once it is.
Pressable {
    id: card

    property string iconName
    property string reason
    property string circleName
    property bool isAllowed: false

    padding: 32
    radius: Theme.radius

    Layout.fillWidth: true

    background: Card {}

    contentItem: RowLayout {
        spacing: Theme.spacing

        Icon {
            color: Theme.purple
            name: card.iconName
            size: 64
        }
        ColumnLayout {
            spacing: 4

            Label {
                color: Theme.ink
                text: card.text

                Layout.fillWidth: true
            }
            Label {
                color: Theme.mutedText
                font.pixelSize: Theme.fontSmall
                text: card.reason
                wrapMode: Text.Wrap

                Layout.fillWidth: true
            }
        }
        Plate {
            implicitWidth: 64
            implicitHeight: implicitWidth
            border.color: Theme.violet
            border.width: card.isAllowed ? 0 : 4
            color: Theme.lilac
            radius: width / 2

            CheckMark {
                objectName: card.circleName
                anchors.fill: parent
                visible: card.isAllowed
            }
        }
    }
}
