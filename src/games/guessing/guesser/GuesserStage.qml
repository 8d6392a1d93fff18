import QtQuick
import Zib.Games.Common
import Zib.Games.Guessing
import Zib.Ui

// The screen of a GuesserGame, from the selection to the results. Its children are the single-player mode.
Item {
    id: screen

    required property GuesserGame game
    // What the guesser reads until a verdict reveals the answer.
    property string guesserHint
    property string guesserText
    // What the others read above the answer.
    property string judgeHint
    property bool isTimerShown: true
    property alias canPlayAgain: results.canPlayAgain
    property string tapHint
    default property alias singlePlayer: singlePlayer.data

    readonly property bool isTurn: game.phase === GuesserGame.Turn
    readonly property bool isAlone: game.playsAlone
    readonly property bool isJudged: game.verdict !== GuesserGame.Open
    readonly property bool isCorrect: game.verdict === GuesserGame.Correct

    anchors.fill: parent

    Stage {
        id: stage

        selfieStreams: screen.game.selfieStreams
    }

    Item {
        id: singlePlayer

        anchors.fill: parent
        visible: screen.isAlone
    }

    Tooltip {
        objectName: "tapAnywhereToolTip"
        y: 1020
        anchors.horizontalCenter: parent.horizontalCenter
        maximumWidth: 620
        tailEdge: Qt.TopEdge
        text: screen.tapHint
        visible: screen.isAlone && screen.game.isTapAnywhereToolTipShown
    }

    // The selector reads it at the head of the list.
    Caption {
        objectName: "playerSelectingGuesser"
        y: 620
        anchors.horizontalCenter: parent.horizontalCenter
        text: screen.game.selectionText || qsTr("The guesser is being selected")
        visible: screen.game.phase === GuesserGame.Selecting && !screen.game.isSelectionBoxShown
    }

    GuesserSelectionBox {
        y: 1140 - height
        anchors.horizontalCenter: parent.horizontalCenter
        game: screen.game
        visible: screen.game.isSelectionBoxShown
    }

    StageCard {
        objectName: screen.game.isGuesser ? "guesserGroup" : "viewerGroup"
        border.color: screen.isCorrect ? Theme.green : Theme.red
        border.width: screen.isJudged ? 10 : 0
        hint: screen.isJudged ? (screen.isCorrect ? qsTr("Correct!") : qsTr("Passed")) : screen.game.isGuesser ? screen.guesserHint : screen.judgeHint
        lineName: screen.game.isGuesser ? "guessText" : "answerText"
        stage: stage
        text: screen.game.isGuesser && !screen.isJudged ? screen.guesserText : screen.game.answer
        visible: screen.game.isGuesser || screen.game.isJudge
    }

    StageTimer {
        seconds: screen.game.timer.time
        stage: stage
        visible: screen.isTurn && screen.isTimerShown
    }

    Row {
        id: buttons

        readonly property real buttonWidth: stage.hasTwoRows ? 200 : 290

        y: stage.hasTwoRows ? stage.panel.y - height - 20 : 1096
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: stage.panel.width - 2 * buttonWidth
        enabled: screen.game.canJudge
        visible: screen.game.isJudge

        PillButton {
            objectName: "passButton"
            width: buttons.buttonWidth
            iconName: "skip"
            small: true
            text: qsTr("Pass")
            variant: PillButton.Red

            onClicked: screen.game.onTapPass()
        }
        PillButton {
            objectName: "correctButton"
            width: buttons.buttonWidth
            horizontalPadding: 16
            iconName: "check"
            small: true
            text: qsTr("Correct")
            variant: PillButton.Green

            onClicked: screen.game.onTapCorrect()
        }
    }

    Tooltip {
        objectName: "clueGiverToolTips"
        x: buttons.x + buttons.width - width
        y: buttons.y - height - 24
        tailPosition: 0.75
        text: qsTr("Tap Correct when they get it, or Pass to move on")
        visible: screen.game.areClueGiverToolTipsShown

        TapHandler {
            onTapped: screen.game.hideToolTips()
        }
    }

    ResultsPanel {
        id: results

        rows: screen.game.results
        title: screen.game.scoreboardTitle
        visible: screen.game.phase === GuesserGame.Results

        onPlayAgainTapped: screen.game.onTapPlayAgain()
    }

    StartCountdown {
        visible: screen.game.phase === GuesserGame.CountingDown
    }
}
