pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Guessing
import Zib.Ui

// The list from which the selector picks the guesser.
Card {
    id: box

    required property GuesserGame game

    objectName: "guesserSelectionBox"
    width: 620
    height: rows.y + rows.height + 28
    radius: Theme.sheetRadius

    PopIn {
        target: box
    }

    Paragraph {
        y: 28
        width: box.width
        color: Theme.purple
        font.pixelSize: Theme.fontHeading
        text: qsTr("Who's guessing?")
    }

    Column {
        id: rows

        x: 28
        y: 104
        spacing: 12

        Repeater {
            model: box.game.candidates.rows

            GuessingUserButton {
                width: box.width - 2 * rows.x

                onClicked: box.game.selectGuesser(modelData.uid)
            }
        }
    }
}
