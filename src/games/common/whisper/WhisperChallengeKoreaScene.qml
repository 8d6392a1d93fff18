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

    // Everybody wears a hibiscus over one ear.
    FacesController {
        id: faces

        FaceController {
            FaceText {
                x: 6.5
                y: 6
                z: 2
                width: 6
                billboard: true
                text: "🌺"
            }
        }
    }

    Image {
        objectName: "headphones"
        x: screen.star.x + 104
        y: screen.star.y + 14
        width: 84
        fillMode: Image.PreserveAspectFit
        source: "headphones.svg"
        sourceSize.width: 2 * width
        visible: screen.game.isPerforming
    }
}
