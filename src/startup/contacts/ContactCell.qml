import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// A row of a ContactListModel, for a white surface. Its name is the contact's.
RowLayout {
    id: cell

    required property ContactListModel contacts
    required property string contactName
    required property int index
    // Somebody with this contact's number is on Zib and known to the player, so is not invited by SMS.
    required property bool isOnZib
    // That player's row, where the list offers one: it then shows the player's buttons in place of the mark.
    required property QtObject user

    objectName: contactName
    spacing: Theme.spacing

    Plate {
        implicitWidth: 88
        implicitHeight: implicitWidth
        // A row put by for reuse has no index.
        color: [Theme.violet, Theme.orange, Theme.green, Theme.blue, Theme.red][Math.max(0, cell.index) % 5]
        radius: width / 2

        Layout.bottomMargin: 14
        Layout.topMargin: 14

        Label {
            objectName: "initial"
            anchors.centerIn: parent
            font.pixelSize: Theme.fontButton
            // By code point, or an emoji would be cut in half.
            text: String.fromCodePoint((cell.contactName.trim() || "?").codePointAt(0)).toUpperCase()

            Accessible.ignored: true
        }
    }
    Label {
        objectName: "contactName"
        color: Theme.ink
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 1
        text: cell.contactName

        Layout.fillWidth: true
    }
    PillButton {
        objectName: "inviteButton"
        small: true
        text: qsTr("Invite")
        visible: !cell.isOnZib

        onClicked: cell.contacts.onTapContactInvite(cell.index)
    }
    Label {
        objectName: "onZib"
        color: Theme.mutedText
        font.pixelSize: 28
        text: qsTr("On Zib")
        visible: cell.isOnZib && cell.user === null
    }
}
