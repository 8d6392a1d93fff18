pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Games.Common
import Zib.Lobby
import Zib.Ui

// A card for each game on offer, all in view at once.
ColumnLayout {
    id: gallery

    required property UILobbyController lobby
    required property GamesController hub

    readonly property var looks: [
        { game: "bad_jokes", emoji: "😂", color: Theme.orange },
        { game: "draw", emoji: "👃", color: Theme.pink },
        { game: "dodgeball", emoji: "🎾", color: Theme.green },
        { game: "whisper_challenge", emoji: "🤫", color: Theme.blue },
        { game: "what_am_i", emoji: "🤔", color: Theme.gold },
        { game: "reactionTime", emoji: "😮", color: Theme.red },
        { game: "laugh_challenge", emoji: "🤭", color: "#10aebf" },
        { game: "regularGibberish", emoji: "🤪", color: "#a767ff" },
        { game: "gibberish", emoji: "🌶️", color: Theme.ink },
        { game: "whisper_challenge_korea", emoji: "🇰🇷", color: "#2f55d4" }
    ]
    readonly property var cards: looks.filter(look => lobby.games.includes(look.game))

    spacing: 20

    Title {
        text: qsTr("Pick a game")

        Layout.fillWidth: true
    }
    GridLayout {
        objectName: "gameListContainer"
        columnSpacing: 20
        columns: 2
        rowSpacing: 22

        Layout.bottomMargin: 36
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Repeater {
            model: gallery.cards

            GameCard {
                required property var modelData
                required property int index

                objectName: modelData.game
                color: modelData.color
                emoji: modelData.emoji
                isLocked: gallery.lobby.lockedGames.includes(modelData.game)
                text: gallery.lobby.gameName(modelData.game)

                // An odd one out has the last row to itself.
                Layout.columnSpan: index === gallery.cards.length - 1 && index % 2 === 0 ? 2 : 1
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                onClicked: isLocked ? gallery.lobby.onTapGameWarning() : gallery.hub.onTapSelectGame(modelData.game)
            }
        }
    }
}
