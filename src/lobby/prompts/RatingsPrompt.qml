pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

Dialog {
    id: prompt

    // For each step after Hidden: the picture, the title and the text.
    readonly property var words: [
        ["🥳", qsTr("Having fun?"), qsTr("Tell us how you like Zib.")],
        ["💜", qsTr("That made our day!"), qsTr("Would you leave us a rating? It helps others to find Zib.")],
        ["📝", qsTr("What can we do better?"), ""],
        ["🙏", qsTr("Thank you!"), qsTr("We read every word.")]
    ][Math.max(0, ratings.step - 1)]

    function send() {
        if (feedback.length > 0)
            ratings.onTapSendFeedbackToEmail(feedback.text);
    }

    objectName: "ratingsPrompt"
    emoji: words[0]
    text: words[2]
    title: words[1]
    visible: ratings.step !== UIRatingsController.Hidden

    onDismissed: ratings.onTapCloseRatings()

    UIRatingsController {
        id: ratings
    }

    Row {
        objectName: "starsGroup"
        visible: ratings.step === UIRatingsController.Stars

        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 5

            IconButton {
                required property int index
                readonly property bool isFilled: index < ratings.starNum

                objectName: "star0" + (index + 1)
                color: "transparent"
                iconColor: isFilled ? Theme.gold : Theme.grey
                iconName: isFilled ? "star-filled" : "star"
                size: 104
                text: qsTr("%1 of 5 stars").arg(index + 1)

                onClicked: ratings.onTapStar(index + 1)
            }
        }
    }
    PillButton {
        objectName: "onTapOkayStarGroup"
        text: qsTr("OK")
        visible: ratings.step === UIRatingsController.Stars

        Layout.fillWidth: true

        onClicked: ratings.onTapOkayStarGroup()
    }

    PillButton {
        objectName: "onTapGoToAppStore"
        text: qsTr("Rate Zib")
        visible: ratings.step === UIRatingsController.RateUs

        Layout.fillWidth: true

        onClicked: ratings.onTapGoToAppStore()
    }

    TextField {
        id: feedback

        objectName: "feedbackInputField"
        fontSize: 30
        light: true
        maximumLength: 2000
        placeholderText: qsTr("Your thoughts")
        visible: ratings.step === UIRatingsController.Feedback
        warning: ratings.hasSendFailed ? qsTr("Not sent. Please try again.") : ""

        Layout.bottomMargin: Theme.formSpacing - Theme.spacing
        Layout.fillWidth: true

        onAccepted: prompt.send()
    }
    PillButton {
        objectName: "feedbackOkayButton"
        busy: ratings.isSending
        enabled: feedback.length > 0
        text: qsTr("Send")
        visible: feedback.visible

        Layout.fillWidth: true

        onClicked: prompt.send()
    }

    TextButton {
        objectName: "onTapCloseRatings"
        color: Theme.purple
        text: ratings.step === UIRatingsController.ThankYou ? qsTr("Close") : qsTr("Not now")

        Layout.fillWidth: true

        onClicked: prompt.dismissed()
    }
}
