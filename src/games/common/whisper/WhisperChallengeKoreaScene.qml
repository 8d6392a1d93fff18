import QtQuick
import Zib.Games.Common
import Zib.Room.Face
import Zib.Ui

WhisperStage {
    id: screen

    game: UIVorentaWhisperChallengeController {
        countdown: screen.countdown
        faces: faces
        numOfRoundsPerPlayer: 2
        playAgainButton: screen.playAgainButton
        roundAnimation: screen.roundAnimation
        totalTime: 30
        winConfetti: screen.winConfetti
        words: ["김치 볶음밥", "Karaoke until sunrise", "안녕하세요", "Extra spicy tteokbokki", "Picnic by the Han River", "보고 싶어요", "Fried chicken at midnight", "Tangerines from Jeju", "비빔밥 주세요", "One more episode, I promise", "Last train to Seoul", "생일 축하해요"]
    }

    // Everybody wears a hibiscus over one ear.
    FacesController {
        id: faces

        FaceController {
            FaceText {
                x: 7.5
                y: 7
                z: 2
                width: 6
                billboard: true
                text: "🌺"
            }
        }
    }

    // Across from the timer.
    Plate {
        objectName: "headphones"
        x: screen.star.x - width + 12
        y: 150
        width: 112
        height: width
        color: Theme.white
        radius: width / 2
        visible: screen.game.isPerforming

        Image {
            anchors.fill: parent
            anchors.margins: 18
            fillMode: Image.PreserveAspectFit
            source: "headphones.svg"
            sourceSize.width: parent.width
        }
    }
}
