import QtQuick
import Zib.Games.Common
import Zib.Ui

// The screen of both whisper games.
WordStage {
    id: screen

    readonly property UIWhisperChallengeController whisper: game as UIWhisperChallengeController
    readonly property rect star: stage.star

    blanks: whisper.wordToUnderlines(whisper.word)
    guesserHint: qsTr("GUESS WHAT THEY ARE SAYING!")
    performerHint: qsTr("Mouth it, then tap who gets it")

    onSlotTapped: uid => whisper.onTapPlayerScoreboard(uid)

    Plate {
        objectName: "mutedMic"
        x: screen.star.x + 18
        y: screen.star.y + 18
        width: 72
        height: width
        color: Theme.red
        radius: width / 2
        visible: screen.whisper.isMutedMicShown

        Icon {
            anchors.centerIn: parent
            name: "mic-off"
            size: 44
        }
    }

    PillButton {
        objectName: "onTapSkip"
        x: screen.stage.hasTwoRows ? screen.star.x + screen.star.width - width + 60 : (screen.width - width) / 2
        y: screen.stage.hasTwoRows ? screen.stage.panel.y - height - 20 : 1102
        width: screen.stage.hasTwoRows ? 150 : 200
        small: true
        text: qsTr("Skip")
        variant: PillButton.Ink
        visible: screen.whisper.isPerforming

        onClicked: screen.whisper.onTapSkip()
    }
}
