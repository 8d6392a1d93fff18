pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Reaction
import Zib.Ui

// Two sound buttons at each side. Each jumps when its sound plays, whoever tapped it.
Item {
    id: buttons

    height: 280

    BadJokesSFXController {
        id: sfx
    }

    Repeater {
        model: [
            { sound: "fart", emoji: "💨", title: qsTr("Fart") },
            { sound: "burp", emoji: "🥤", title: qsTr("Burp") },
            { sound: "laser", emoji: "👾", title: qsTr("Laser") },
            { sound: "horn", emoji: "📣", title: qsTr("Horn") }
        ]

        Pressable {
            id: button

            required property int index
            required property var modelData

            objectName: modelData.sound
            x: index < 2 ? 0 : buttons.width - width
            y: index % 2 * 150
            width: 100
            height: width
            pressedScale: 0.88
            text: modelData.title

            background: Plate {
                color: Theme.glass
                radius: button.radius
            }

            onClicked: sfx.onTapSFXButton(modelData.sound)

            Emoji {
                anchors.centerIn: parent
                size: 52
                text: button.modelData.emoji

                NumberAnimation on scale {
                    id: jump

                    duration: 700
                    easing.type: Easing.OutElastic
                    from: 1.9
                    running: false
                    to: 1
                }
            }

            Label {
                y: button.height + 2
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.softText
                font.pixelSize: 22
                text: button.text
            }

            Connections {
                function onPlayed(sound: string) {
                    if (sound === button.modelData.sound)
                        jump.restart();
                }

                target: sfx
            }
        }
    }
}
