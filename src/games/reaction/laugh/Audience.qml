pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Room
import Zib.Ui

// The players under the screen: up to three in one row, more in two.
Item {
    id: audience

    required property GamePlayerLayouts layouts
    required property Scoreboard points
    // The own face can't be seen, so nothing can tell whether it laughs.
    property bool isFaceMissing: false

    readonly property int count: layouts.uidsBySlot.length
    readonly property int rows: count > 3 ? 2 : 1
    readonly property int columns: Math.max(1, Math.ceil(count / rows))
    readonly property real gap: 24

    Repeater {
        model: audience.layouts.uidsBySlot

        PlayerVideo {
            id: seat

            required property int index
            required property string modelData
            readonly property int row: Math.floor(index / audience.columns)
            readonly property int seatsInRow: Math.min(audience.columns, audience.count - row * audience.columns)

            objectName: uid
            x: (audience.width + audience.gap) / 2 + (index % audience.columns - seatsInRow / 2) * (width + audience.gap)
            y: (audience.height + audience.gap) / 2 + (row - audience.rows / 2) * (height + audience.gap)
            width: Math.min((audience.width + audience.gap) / audience.columns - audience.gap, height * 1.1)
            height: audience.count === 3 ? 330 : (audience.height + audience.gap) / audience.rows - audience.gap
            radius: 32
            uid: modelData

            ScoreMarks {
                points: audience.points
                uid: seat.uid
            }

            Plate {
                objectName: "faceMissing"
                anchors.centerIn: parent
                width: parent.width - 16
                height: notice.height + 24
                color: Theme.glass
                radius: 20
                visible: seat.isOwn && audience.isFaceMissing

                Accessible.name: notice.text
                Accessible.role: Accessible.AlertMessage

                Paragraph {
                    id: notice

                    anchors.centerIn: parent
                    width: parent.width - 20
                    font.pixelSize: Math.max(16, Math.min(Theme.fontBody, seat.width / 9))
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("We can't see your face. Show it to score!")
                }
            }
        }
    }
}
