pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Ui

// The bubbles, oldest first, with the newest in view.
ScrollList {
    id: view

    required property UIMessagesController messages
    // Rows get their real heights only as they are made, so the end moves after each jump to it: it is followed
    // until the player drags away to read back, and again once they are back at the end, or write.
    property bool isFollowingEnd: true

    objectName: "messageContent"
    model: messages.bubbles
    spacing: 12
    topMargin: failedHistory.visible ? failedHistory.height : 0

    delegate: Item {
        id: row

        required property Bubble cell
        readonly property bool isUnsent: cell.delivery === Bubble.Unsent || cell.delivery === Bubble.Refused

        objectName: cell.isOwn ? "ownMessage" : "otherMessage"
        width: view.width
        height: bubble.height + (isUnsent ? retry.height : 0)

        // Not a Plate: a long message would make that a picture of many screens' height.
        Rectangle {
            id: bubble

            x: row.cell.isOwn ? row.width - width : 0
            width: words.width + 56
            height: words.height + 36
            antialiasing: true
            // Paled by its colour, not by its opacity: the rounded corners overlap the middle, which showed through.
            color: {
                const colour = row.cell.isOwn ? Theme.violet : Theme.mist;
                return row.cell.delivery === Bubble.Delivered ? colour : Qt.tint(colour, Qt.rgba(1, 1, 1, 0.4));
            }
            radius: 36

            Label {
                id: words

                anchors.centerIn: parent
                width: Math.min(implicitWidth, 444)
                color: row.cell.isOwn ? Theme.white : Theme.ink
                elide: Text.ElideNone
                font.pixelSize: 30
                // A message's lines follow its own script, as its writer reads them: right to left ends on the right.
                horizontalAlignment: undefined
                opacity: row.cell.delivery === Bubble.Delivered ? 1 : 0.6
                text: row.cell.text
                wrapMode: Text.Wrap
            }
        }
        TextButton {
            id: retry

            objectName: "unsent"
            anchors.right: parent.right
            anchors.top: bubble.bottom
            height: 56
            color: Theme.badText
            font.pixelSize: 24
            horizontalPadding: 12
            text: qsTr("Not sent. Tap to try again.")
            visible: row.cell.delivery === Bubble.Unsent

            onClicked: view.messages.onTapUnsent(row.cell)
        }
        Label {
            objectName: "refused"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: retry.verticalCenter
            color: Theme.badText
            font.pixelSize: 24
            text: qsTr("Not sent: one of you has blocked the other.")
            visible: row.cell.delivery === Bubble.Refused
        }
    }

    // A restart, as the jump itself makes rows and moves the end again, inside the timer's own call.
    function follow() {
        if (isFollowingEnd)
            showEnd.restart();
    }
    function showTheEnd() {
        isFollowingEnd = true;
        showEnd.restart();
    }

    onContentHeightChanged: follow()
    onCountChanged: follow()
    onHeightChanged: follow()
    // At once, not when it ends: rows measured during the drag move the end, and following it pulled the player back.
    onMovementStarted: isFollowingEnd = false
    onMovementEnded: isFollowingEnd = atYEnd

    // Told by the controller, not by a new row: a row far below the view is not made until it is scrolled to.
    Connections {
        function onEndWanted() {
            view.showTheEnd();
        }

        target: view.messages
    }

    // Not at once: the new bubble has no height yet.
    Timer {
        id: showEnd

        interval: 0

        onTriggered: view.positionViewAtEnd()
    }
    // At the end each says so under itself; to a player reading back, what did not go is offered at the foot.
    PillButton {
        objectName: "notSent"
        parent: view
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        small: true
        text: view.messages.notSentCount === 1 ? qsTr("A message wasn't sent. See it") : qsTr("%1 messages weren't sent. See them").arg(view.messages.notSentCount)
        variant: PillButton.Red
        visible: view.messages.notSentCount > 0 && !view.isFollowingEnd

        onClicked: view.showTheEnd()
    }
    // Above what was written meanwhile: the earlier messages that did not load.
    ListStatus {
        id: failedHistory

        parent: view
        width: view.width
        load: view.messages.history
        visible: view.rowCount > 0 && hasFailed
    }
    ListStatus {
        parent: view
        anchors.fill: parent
        advice: qsTr("Say hi, or tell them that it's time for a game.")
        emoji: "💬"
        load: view.messages.history
        title: qsTr("No messages yet")
        visible: view.rowCount === 0
    }
}
