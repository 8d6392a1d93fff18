pragma ComponentBehavior: Bound
import QtQuick
import Zib.Ui

// Shows which of `count` pages is in view.
Row {
    id: dots

    property int count: 0
    property int currentIndex: 0
    property color color: Theme.white

    signal selected(int index)

    spacing: 14

    Repeater {
        model: dots.count

        Plate {
            id: dot

            required property int index

            width: index === dots.currentIndex ? 44 : height
            height: 16
            color: dots.color
            opacity: index === dots.currentIndex ? 1 : 0.4
            radius: height / 2

            MouseArea {
                anchors.fill: parent
                anchors.margins: -dots.spacing / 2

                onClicked: dots.selected(dot.index)
            }

            Behavior on width {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
        }
    }
}
