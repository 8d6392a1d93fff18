pragma ComponentBehavior: Bound
import QtQuick
import Zib.Ui

// Four tilted tiles over a promise.
Item {
    id: panel

    required property var pictures
    property alias title: heading.text
    property alias description: explanation.text

    // Gives the pager something to be dragged by.
    InputBlocker {}

    Grid {
        id: tiles

        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        columns: 2
        spacing: 28

        Repeater {
            model: panel.pictures

            Card {
                id: tile

                required property int index
                required property string modelData

                width: 236
                height: 256
                color: [Theme.orange, Theme.green, Theme.blue, Theme.yellow][index]
                rotation: [-5, 4, 3, -4][index]

                Emoji {
                    anchors.centerIn: parent
                    size: 136
                    text: tile.modelData
                }
            }
        }
    }
    Title {
        id: heading

        x: Theme.margin
        anchors.top: tiles.bottom
        anchors.topMargin: 56
        width: panel.width - 2 * x
    }
    Paragraph {
        id: explanation

        x: Theme.pageMargin
        anchors.top: heading.bottom
        anchors.topMargin: Theme.spacing
        width: panel.width - 2 * x
        color: Theme.softText
    }
}
