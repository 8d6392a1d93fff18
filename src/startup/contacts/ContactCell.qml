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
    // The player with this contact's number, when the lobby knows them; null for somebody to invite.
    required property QtObject user

    objectName: contactName
    spacing: Theme.spacing

    Plate {
        implicitWidth: 88
        implicitHeight: implicitWidth
        color: [Theme.violet, Theme.orange, Theme.green, Theme.blue, Theme.red][cell.index % 5]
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
        visible: cell.user === null

        onClicked: cell.contacts.onTapContactInvite(cell.index)
    }
}
