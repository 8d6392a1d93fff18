import QtQuick
import Zib.Games.Common

// What a RoundGame shows over its whole screen: the countdown, the banner of each round, and the winner's confetti.
Item {
    property alias roundText: roundAnimation.text
    readonly property alias countdown: countdown
    readonly property alias roundAnimation: roundAnimation
    readonly property alias winConfetti: winConfetti

    anchors.fill: parent

    RoundBanner {
        id: roundAnimation
    }

    StartCountdown {
        id: countdown
    }

    Confetti {
        id: winConfetti
    }
}
