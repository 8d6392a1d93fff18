import QtQuick
import Zib.Games.Common
import Zib.Games.Guessing
import Zib.Room.Face
import Zib.Ui

// The screen of both editions of Gibberish.
GuesserStage {
    id: screen

    property alias isRegularGibberish: gibberish.isRegularGibberish
    property alias isNSFWGibberish: gibberish.isNSFWGibberish
    // The title card of the single-player mode.
    required property string title
    required property color titleColor

    // What the card shows, whether the player is alone or the guesser.
    readonly property int side: isAlone ? solo.side : !isJudged ? GibberishSinglePlayerController.Phrase : isCorrect ? GibberishSinglePlayerController.Got : GibberishSinglePlayerController.Missed
    readonly property bool isTitle: side === GibberishSinglePlayerController.Title
    readonly property bool isPhrase: side === GibberishSinglePlayerController.Phrase
    readonly property string cardText: isTitle ? title : isAlone ? solo.textToShow : isJudged ? gibberish.answer : gibberish.currentGibberish

    guesserHint: qsTr("Read it out loud")
    guesserText: gibberish.currentGibberish
    isTimerShown: gibberish.isGuesser
    judgeHint: qsTr("They are trying to say")
    tapHint: qsTr("Tap anywhere to start!")

    game: UIGibberishController {
        id: gibberish

        faces: faces
        gibberishSinglePlayerController: solo
        totalTime: 60

        onVerdictChanged: card.flip()
    }

    GibberishSinglePlayerController {
        id: solo

        gameTime: 60
        guessTime: 10
        timeBetweenTaps: 0.6
        titleTime: 2

        onIsFlippingChanged: {
            if (isFlipping)
                card.flip();
        }
    }

    FacesController {
        id: faces

        FaceController {
            id: anchor

            GibberishCard {
                id: card

                color: [screen.titleColor, Theme.yellow, Theme.online, Theme.red][screen.side]
                seconds: !screen.isPhrase ? -1 : screen.isAlone ? solo.guessSeconds : gibberish.timer.time
                text: solo.isFlipping && !screen.isTitle ? "" : screen.cardText
                textColor: screen.isTitle ? Theme.white : Theme.ink
                visible: screen.isAlone ? !solo.isGameOver : gibberish.isGuesser
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: !solo.isGameOver

        Pressable {
            objectName: "screenTapToContinue"
            anchors.fill: parent
            radius: 0
            text: screen.isPhrase ? qsTr("Got it") : qsTr("Next phrase")

            onClicked: {
                gibberish.isTapAnywhereToolTipShown = false;
                solo.tapOnScreen();
            }
        }

        // With no forehead to sit on, the card lies on the screen.
        PromptCard {
            objectName: "looseCard"
            x: 55
            y: 240
            width: 640
            height: 220
            border.color: card.color
            border.width: 10
            text: card.text
            visible: !anchor.hasFace

            TimerDisc {
                x: parent.width - width + 20
                y: parent.height - height + 30
                seconds: solo.guessSeconds
                size: 84
                visible: screen.isPhrase
            }
        }

        TimerDisc {
            objectName: "totalGameTime"
            // Between the tip about the rules and the filter button.
            x: 500
            y: 24
            seconds: solo.totalGameTime
            visible: solo.hasStarted
        }

        Caption {
            objectName: "soloHint"
            y: 1050
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.isPhrase && !solo.textToShow ? qsTr("No phrases yet. Are you online?") : [qsTr("Get ready…"), qsTr("Say it out loud. Tap when you get it!"), qsTr("That's %1! Tap for the next one").arg(solo.answeredCorrectly.length), qsTr("Too slow! Tap for the next one")][screen.side]
            visible: solo.hasStarted
        }
    }

    ResultsPanel {
        rows: Array.from(solo.answeredCorrectly).map(text => ({ text, isMissed: false }))
        title: solo.scoreboardTitle
        visible: solo.isGameOver

        onPlayAgainTapped: gibberish.onTapPlayAgain()
    }
}
