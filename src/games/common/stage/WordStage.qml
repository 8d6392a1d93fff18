import QtQuick
import Zib.Games.Common

// The screen of a WordGame: the stage, the word or its blanks, the timer, and what comes before and after the turns.
// Its children lie over the stage.
Item {
    id: screen

    required property WordGame game
    // What the player whose turn it is reads above the word, and what the others read above its blanks.
    property string performerHint
    property string guesserHint
    property string blanks
    // The blanks come with spaces between them, at which no line may break.
    property bool areBlanksSpaced: false

    readonly property alias stage: stage
    readonly property alias countdown: rounds.countdown
    readonly property alias roundAnimation: rounds.roundAnimation
    readonly property alias winConfetti: rounds.winConfetti
    readonly property alias playAgainButton: playAgainButton
    default property alias overlay: overlay.data

    signal slotTapped(string uid)

    anchors.fill: parent

    Stage {
        id: stage

        points: screen.game.points
        selfieStreams: screen.game.selfieStreams
        takesTaps: screen.game.isPerforming
        toolTip: screen.game.areScoreboardTooltipsShown ? qsTr("Got it? Tap!") : ""

        onSlotTapped: uid => screen.slotTapped(uid)
    }

    Item {
        id: overlay

        anchors.fill: parent
    }

    StageCard {
        readonly property bool showsBlanks: screen.game.isGuessing && !screen.game.isWordRevealed

        objectName: screen.game.isPerforming ? "performerUIGroup" : "guesserUIGroup"
        hint: screen.game.isPerforming ? screen.performerHint : screen.game.isWordRevealed ? qsTr("It was…") : screen.guesserHint
        isSpaced: showsBlanks && !screen.areBlanksSpaced
        lineName: "word"
        stage: stage
        text: showsBlanks ? screen.blanks : screen.game.word
        visible: screen.game.isPerforming || screen.game.isGuessing
        wrapMode: showsBlanks && screen.areBlanksSpaced ? Text.NoWrap : Text.Wrap
    }

    StageTimer {
        seconds: screen.game.timer.time
        stage: stage
        visible: (screen.game.isPerforming || screen.game.isGuessing) && !screen.game.isWordRevealed
    }

    PlayAgainButton {
        id: playAgainButton

        y: stage.panel.y + (stage.panel.height - height) / 2 + 12

        points: screen.game.points

        onClicked: screen.game.onTapPlayAgain()
    }

    RoundOverlay {
        id: rounds

        roundText: screen.game.roundText
    }
}
