import QtQuick
import Zib.Games.Common

WhisperStage {
    id: screen

    game: UIWhisperChallengeController {
        countdown: screen.countdown
        numOfRoundsPerPlayer: 2
        playAgainButton: screen.playAgainButton
        roundAnimation: screen.roundAnimation
        totalTime: 30
        winConfetti: screen.winConfetti
        words: ["Penguin on a pogo stick", "My socks are on fire", "Who ate my pancakes?", "Grandma loves karate", "A llama in pyjamas", "Pass the pepper, please", "The moon is made of cheese", "Never tickle a walrus", "I found a purple potato", "Five flying meatballs", "Your fridge is barking", "Bubble bath for two frogs"]
    }
}
