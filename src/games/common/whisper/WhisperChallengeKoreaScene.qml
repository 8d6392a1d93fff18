import QtQuick
import Zib.Games.Common
import Zib.Room.Face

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

    FacesController {
        id: faces

        FaceController {
            FaceSprite {
                objectName: "headphones"
                y: 4.5
                z: -1
                width: 23
                source: "headphones.svg"
                visible: screen.game.isPerforming
            }
        }
    }
}
