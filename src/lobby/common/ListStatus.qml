import QtQuick
import QtQuick.Layouts
import Zib.Ui

// Stands in for the rows of a list that has none: it is loading, it failed to, or it is empty.
Item {
    id: status

    required property bool isLoading
    property bool hasFailed: false
    property string emoji
    property string title
    property string advice

    signal retried

    implicitHeight: message.implicitHeight + 56

    Spinner {
        objectName: "loading"
        anchors.centerIn: parent
        color: Theme.violet
        visible: status.isLoading
    }
    EmptyState {
        id: message

        objectName: status.hasFailed ? "failed" : "empty"
        anchors.centerIn: parent
        emoji: status.hasFailed ? "🔌" : status.emoji
        text: status.hasFailed ? qsTr("Check your connection and try again.") : status.advice
        title: status.hasFailed ? qsTr("That didn't load") : status.title
        visible: !status.isLoading

        PillButton {
            objectName: "retry"
            small: true
            text: qsTr("Try again")
            variant: PillButton.Soft
            visible: status.hasFailed

            Layout.alignment: Qt.AlignHCenter

            onClicked: status.retried()
        }
    }
}
