pragma Singleton
import QtQuick
import Zib.Games.Common

// How each game is played, in three steps. A player alone in the room reads the steps of the games that they can play
// alone as they play them.
QtObject {
    function step(emoji: string, title: string, text: string): var {
        return { emoji, title, text };
    }

    function steps(game: int, alone: bool): var {
        switch (game) {
        case UIGameInstructionsController.BadJokes:
            return [
                step("🤡", qsTr("Pick a joke and a costume"), qsTr("On your turn, choose one of three and tell it with all you've got.")),
                step("😐", qsTr("Everyone else: don't laugh"), qsTr("The camera is watching, and even a smile counts.")),
                step("🏆", qsTr("One point for each laugh"), qsTr("Crack up the most friends to win."))
            ];
        case UIGameInstructionsController.Gibberish:
            return alone ? [
                step("🗣️", qsTr("Read the card out loud"), qsTr("It's nonsense, but it sounds like a real phrase.")),
                step("💡", qsTr("Say it until it clicks"), qsTr("Then tap the screen to see the answer and the next card.")),
                step("⏱️", qsTr("Beat the clock"), qsTr("How many can you get before the time is up?"))
            ] : [
                step("🗣️", qsTr("Read the card out loud"), qsTr("It's nonsense, but it sounds like a real phrase.")),
                step("💡", qsTr("Say it until it clicks"), qsTr("Your friends see the answer, and tap Correct or Pass.")),
                step("⏱️", qsTr("Beat the clock"), qsTr("How many can you get before the time is up?"))
            ];
        case UIGameInstructionsController.NosePaint:
            return alone ? [
                step("👃", qsTr("Your nose is the brush"), qsTr("Tap the picture to start and stop, and move your head to paint.")),
                step("🖼️", qsTr("Paint the word on the card"), qsTr("Want another one? Tap the round arrow for a new word.")),
                step("👋", qsTr("Friends can join in"), qsTr("Invite some, and they guess what you paint."))
            ] : [
                step("👃", qsTr("Your nose is the brush"), qsTr("Tap the picture to start and stop, and move your head to paint.")),
                step("💬", qsTr("The others shout their guesses"), qsTr("No talking and no letters from the artist!")),
                step("👆", qsTr("Tap whoever gets it"), qsTr("They score 100 points, and you score 50."))
            ];
        case UIGameInstructionsController.LaughChallenge:
            return [
                step("📺", qsTr("Watch the clip together"), qsTr("Everyone sees the same thing at the same moment.")),
                step("😐", qsTr("Keep a straight face"), qsTr("One smile or one open mouth, and you're out for the round.")),
                step("🏆", qsTr("Survive to score"), qsTr("Each clip that you sit through is worth a point."))
            ];
        case UIGameInstructionsController.ReactionTime:
            return [
                step("🟢", qsTr("Green: mouth shut"), qsTr("Open too early and you get nothing for the round.")),
                step("🔴", qsTr("Red: open wide!"), qsTr("The counter stops when the camera sees your mouth open.")),
                step("⚡", qsTr("Fastest scores most"), qsTr("The most points after three rounds wins."))
            ];
        case UIGameInstructionsController.WhatAmI:
            return alone ? [
                step("🥑", qsTr("Turn into something"), qsTr("Fruit, animals, things: see yourself as each of them.")),
                step("👆", qsTr("Tap the screen"), qsTr("Each tap puts on the next one.")),
                step("👋", qsTr("Friends can join in"), qsTr("Invite some, and they give clues while you guess what you are."))
            ] : [
                step("🥑", qsTr("The guesser turns into something"), qsTr("Everyone can see what, except the guesser.")),
                step("💬", qsTr("Give clues, but never the word"), qsTr("Tap Correct when they get it, or Pass to move on.")),
                step("⏱️", qsTr("Beat the clock"), qsTr("How many can they get before the time is up?"))
            ];
        case UIGameInstructionsController.WhisperChallenge:
            return [
                step("🤫", qsTr("Mouth the phrase"), qsTr("On your turn your microphone is off, so let your lips do the work.")),
                step("👀", qsTr("The others read your lips"), qsTr("They shout their guesses. The blanks show how long each word is.")),
                step("👆", qsTr("Tap whoever gets it"), qsTr("They score a point. The most points wins."))
            ];
        default:
            // Dodge Ball has no panel of its own.
            return [step("🎉", qsTr("No points, no winner"), qsTr("Tap the buttons on your friends, and duck when they get you back."))];
        }
    }
}
