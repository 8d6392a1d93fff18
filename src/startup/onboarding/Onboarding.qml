import QtQuick
import Zib.Startup
import Zib.Ui

// Three panels that say what Zib is, for a first start.
Backdrop {
    id: onboarding

    signal closed

    ScreenPager {
        id: pager

        objectName: "onboardingPager"
        anchors.fill: parent
        nextButton: next
        pagination: dots

        OnboardingPanel {
            description: qsTr("Live video with up to five friends. Drop in, no calls to set up.")
            pictures: ["😎", "😂", "🥳", "😍"]
            title: qsTr("Hang out\nface to face")
        }
        OnboardingPanel {
            description: qsTr("Tell bad jokes, read lips, dodge balls and try very hard not to laugh.")
            pictures: ["🤫", "🎾", "🤔", "🎤"]
            title: qsTr("Play party\ngames together")
        }
        OnboardingPanel {
            description: qsTr("Paint with your nose and wear ridiculous things while you do.")
            pictures: ["🤠", "👃", "😮", "🤡"]
            title: qsTr("Your face is\nthe controller")
        }
    }

    PageDots {
        id: dots

        anchors.bottom: next.top
        anchors.bottomMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
    }
    PillButton {
        id: next

        objectName: "nextButton"
        x: Theme.pageMargin
        y: parent.height - height - 90
        width: parent.width - 2 * x
        text: qsTr("Next")
        variant: PillButton.White
        visible: pager.currentScreen < pager.screenCount - 1
    }
    PillButton {
        objectName: "closeOnboarding"
        anchors.fill: next
        text: qsTr("Let’s go")
        visible: !next.visible

        onClicked: onboarding.closed()
    }
    TextButton {
        objectName: "closeOnboarding"
        anchors.margins: 32
        anchors.right: parent.right
        anchors.top: parent.top
        text: qsTr("Skip")
        visible: next.visible

        onClicked: onboarding.closed()
    }
}
