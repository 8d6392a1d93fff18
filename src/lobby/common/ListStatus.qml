import QtQuick
import QtQuick.Layouts
import Zib.Core
import Zib.Ui

// Stands in for the rows of a list that has none: it is loading, it failed to, or it is empty. A failed load says so
// even beside rows that the player made meanwhile.
Item {
    id: status

    // The load of a list from the backend; without one, `isLoading` alone tells.
    property LoadState load: null
    property bool isLoading: load !== null && load.phase === LoadState.Loading
    readonly property bool hasFailed: load !== null && load.phase === LoadState.Failed
    property string emoji
    property string title
    property string advice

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

            onClicked: status.load.retry()
        }
    }
}
