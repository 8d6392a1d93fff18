pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Room
import Zib.Ui

// The steps of one game's rules, a large card each.
Column {
    id: rules

    property int game: UIGameInstructionsController.NoGame

    spacing: 28

    onVisibleChanged: {
        if (visible)
            script.SelectFirstCard();
    }

    CarouselViewInstructions {
        id: carouselView

        cardWidth: 480
    }
    ExampleScriptInstructions {
        id: script

        carouselView: carouselView
    }

    CarouselStrip {
        id: cards

        width: rules.width
        height: 560
        carousel: carouselView
        model: GameRules.steps(rules.game, CurrentRoom.room.uids.length < 2)

        delegate: CarouselItem {
            id: card

            required property var modelData

            objectName: "step" + index
            strip: cards
            text: modelData.title

            background: Card {
                radius: Theme.sheetRadius
            }

            Column {
                anchors.centerIn: parent
                width: card.width - 64
                // A card beside the middle one is too small to read: it shows only that there is more.
                opacity: Math.max(0, 1 - 2.5 * card.distance)
                spacing: 22

                Emoji {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 150
                    text: card.modelData.emoji
                }
                Paragraph {
                    width: parent.width
                    color: Theme.purple
                    font.pixelSize: Theme.fontButton
                    text: card.text
                }
                Paragraph {
                    width: parent.width
                    color: Theme.mutedText
                    font.pixelSize: 30
                    text: card.modelData.text
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 36
        visible: carouselView.count > 1

        IconButton {
            objectName: "ScrollPrevious"
            enabled: carouselView.selectedIndex > 0
            iconName: "back"
            light: true
            size: 76
            text: qsTr("Previous step")

            onClicked: script.ScrollPrevious()
        }
        PageDots {
            anchors.verticalCenter: parent.verticalCenter
            count: carouselView.count
            currentIndex: carouselView.selectedIndex
        }
        IconButton {
            objectName: "ScrollNext"
            enabled: carouselView.selectedIndex < carouselView.count - 1
            iconName: "forward"
            light: true
            size: 76
            text: qsTr("Next step")

            onClicked: script.ScrollNext()
        }
    }
}
