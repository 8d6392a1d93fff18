pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Reaction
import Zib.Ui

// What the teller sees over the stage while choosing: the time left, the costumes and the jokes.
Rectangle {
    id: picker

    required property JokesController jokes
    readonly property alias toolTip: toolTip

    signal timeUp

    objectName: "blackBG"
    anchors.fill: parent
    color: Qt.alpha(Theme.ink, 0.88)
    visible: jokes.isChoosing

    NumberAnimation on opacity {
        duration: Theme.normal
        from: 0
        running: picker.visible
        to: 1
    }

    InputBlocker {
    }

    TimerBar {
        objectName: "progressBarTop"
        y: 78 - height / 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: 470
        running: picker.jokes.isChoosing
        seconds: 20

        onEnded: picker.timeUp()
    }

    CostumePicker {
        y: 150
        width: picker.width
        jokes: picker.jokes
    }

    Label {
        x: 50
        y: 540
        font.pixelSize: Theme.fontButton
        text: qsTr("Then tap a joke to tell")
    }

    Column {
        objectName: "jokesGroup"
        x: 50
        y: 616
        spacing: 28

        Repeater {
            model: picker.jokes.offeredJokes.length ? picker.jokes.offeredJokes : [qsTr("We're out of jokes. Tell one of your own!")]

            Pressable {
                id: button

                required property int index
                required property string modelData

                objectName: "joke0" + (index + 1)
                width: picker.width - 100
                height: 160
                padding: 20
                radius: Theme.radius
                text: modelData

                background: Card {
                    color: button.down ? Theme.pink : button.hovered ? Theme.lilac : Theme.white
                }
                contentItem: Paragraph {
                    color: button.down ? Theme.white : Theme.purple
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 20
                    text: button.text
                    verticalAlignment: Text.AlignVCenter
                }

                onClicked: picker.jokes.onTapSelectJoke(index)
            }
        }
    }

    Item {
        id: toolTip

        objectName: "badJokesTooltips"
        y: 496
        anchors.horizontalCenter: parent.horizontalCenter
        width: bubble.width
        height: bubble.height

        Tooltip {
            id: bubble

            width: 650
            maximumWidth: 600
            text: qsTr("Your turn! Tap a joke and tell it out loud.\nEvery friend who laughs is a point.")
        }
        IconButton {
            objectName: "onTapHideToolTips"
            x: toolTip.width - width + 14
            y: -8
            color: Theme.purple
            iconName: "close"
            size: 56
            text: qsTr("Close")

            onClicked: toolTip.visible = false
        }
    }
}
