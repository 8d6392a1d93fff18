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
        id: heading

        objectName: "playerSelectingGuesser"
        y: 28
        width: box.width
        color: Theme.purple
        font.pixelSize: Theme.fontHeading
        text: box.game.selectionText || qsTr("Who's guessing?")
    }

    Column {
        id: rows

        x: 28
        y: heading.y + heading.height + 20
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
