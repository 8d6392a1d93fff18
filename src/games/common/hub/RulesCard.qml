import QtQuick
import Zib.Games.Common
import Zib.Room
import Zib.Ui

// The steps of one game's rules.
Card {
    id: card

    property int game: UIGameInstructionsController.NoGame

    height: column.height + 2 * column.y
    radius: Theme.sheetRadius

    Column {
        id: column

        x: 36
        y: 48
        width: card.width - 2 * x
        spacing: 40

        Repeater {
            model: GameRules.steps(card.game, CurrentRoom.room.uids.length < 2)

            Item {
                id: step

                required property var modelData

                width: parent ? parent.width : 0
                height: Math.max(disc.height, texts.height)

                Plate {
                    id: disc

                    anchors.verticalCenter: parent.verticalCenter
                    width: 124
                    height: width
                    color: Theme.lilac
                    radius: width / 2

                    Emoji {
                        anchors.centerIn: parent
                        size: 66
                        text: step.modelData.emoji
                    }
                }

                Column {
                    id: texts

                    x: disc.width + 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: step.width - x
                    spacing: 6

                    Label {
                        width: parent.width
                        color: Theme.purple
                        text: step.modelData.title
                        wrapMode: Text.Wrap
                    }
                    Label {
                        width: parent.width
                        color: Theme.mutedText
                        font.pixelSize: Theme.fontSmall
                        text: step.modelData.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
