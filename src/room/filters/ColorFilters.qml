pragma ComponentBehavior: Bound
import QtQuick
import Zib.Room.Filters
import Zib.Ui

// The filter button in the top right corner, and the bar of looks that it opens.
Item {
    id: filters

    readonly property alias controller: lutController
    readonly property var titles: ({
            "clear": qsTr("None"),
            "vibrant": qsTr("Vibrant"),
            "inverted": qsTr("Inverted"),
            "blue": qsTr("Blue"),
            "red": qsTr("Red"),
            "orange": qsTr("Orange"),
            "gamebob": qsTr("Gamebob"),
            "blackAndWhite": qsTr("B & W"),
            "blockbuster": qsTr("Blockbuster"),
            "robotAction": qsTr("Robot"),
            "stock": qsTr("Stock"),
            "underwater": qsTr("Underwater"),
            "vintage": qsTr("Vintage")
        })

    UILutController {
        id: lutController

        lutBar: bar
        lutSelection: panel
    }

    IconButton {
        objectName: "lutButton"
        x: 680 - width / 2
        y: 78 - height / 2
        iconColor: lutController.lutSelector === "clear" ? Theme.white : Theme.yellow
        iconName: "filter"
        size: 84
        text: qsTr("Colour filters")
        visible: !lutController.isBarOpen

        onClicked: lutController.enableLUTBar(true)
    }

    Item {
        id: bar

        objectName: "lutBar"
        visible: false

        Animated {
            id: panel

            x: 12
            y: state === "lutBar_animIn" ? 12 : -height
            width: filters.width - 2 * x
            height: 184

            Behavior on y {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.OutCubic
                }
            }

            Plate {
                anchors.fill: parent
                color: Qt.alpha(Theme.ink, 0.85)
                radius: Theme.radius

                InputBlocker {
                    // A wheel turns up and down, which the list itself would ignore.
                    onWheel: wheel => looks.flick(8 * (wheel.angleDelta.x + wheel.angleDelta.y), 0)
                }
            }
            ListView {
                id: looks

                objectName: "looks"
                x: 10
                y: 8
                width: closeButton.x - x
                height: 168
                clip: true
                model: Object.keys(filters.titles)
                orientation: ListView.Horizontal

                delegate: LutButton {
                    required property int index
                    required property string modelData

                    controller: lutController
                    lut: modelData
                    text: filters.titles[modelData]

                    onActiveFocusChanged: {
                        if (activeFocus)
                            looks.positionViewAtIndex(index, ListView.Center);
                    }
                }
            }
            IconButton {
                id: closeButton

                objectName: "closeLutBar"
                x: parent.width - width - 14
                y: 36
                color: Theme.frost
                iconName: "close"
                size: 72
                text: qsTr("Close the filters")

                onClicked: lutController.enableLUTBar(false)
            }
        }
    }
}
