pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

AuthPage {
    id: page

    required property QuilloAuth auth
    readonly property ContactsFlow flow: auth.contacts
    readonly property bool hasContacts: flow.list.count > 0

    description: qsTr("Zib is better with people you know.")
    title: qsTr("Bring your friends")
    topMargin: 70

    Card {
        // It makes room for a warning above the buttons.
        implicitHeight: page.flow.contactsUnreachableWarning.isShown || page.flow.contactsWarning.isShown ? 700 : 770
        radius: Theme.sheetRadius

        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin - Theme.pageMargin
        Layout.rightMargin: Layout.leftMargin

        EmptyState {
            readonly property bool isAsked: page.flow.stage !== ContactsFlow.NotAsked

            anchors.centerIn: parent
            emoji: isAsked ? "🦗" : "📒"
            text: isAsked ? qsTr("No problem: you can search for friends and share a link once you’re in.") : qsTr("Invite them by text. Their names and numbers are sent to Zib, to suggest friends.")
            title: !isAsked ? qsTr("Who’s in your contacts?") : page.flow.stage === ContactsFlow.Listed ? qsTr("No contacts found") : qsTr("We couldn’t read your contacts")
            visible: !page.hasContacts && !spinner.visible

            PillButton {
                objectName: "onTapShowContacts"
                text: page.flow.stage === ContactsFlow.NotAsked ? qsTr("Show my contacts") : qsTr("Look again")
                variant: PillButton.Purple

                Layout.alignment: Qt.AlignHCenter
                onClicked: page.flow.onTapShowContacts()
            }
        }
        Spinner {
            id: spinner

            anchors.centerIn: parent
            color: Theme.violet
            visible: page.flow.stage === ContactsFlow.Reading
        }
        ScrollList {
            id: list

            objectName: "contactsList"
            anchors.fill: parent
            anchors.margins: 20
            anchors.leftMargin: 32
            anchors.rightMargin: 8
            model: page.flow.list
            reuseItems: true
            visible: page.hasContacts

            delegate: ContactCell {
                width: list.width - 24
                contacts: page.flow.list
            }
        }
    }

    footer: [
        PageWarning {
            horizontalAlignment: Text.AlignHCenter
            model: page.flow.contactsUnreachableWarning
            text: Unreachable.triedAgain
        },
        PageWarning {
            horizontalAlignment: Text.AlignHCenter
            model: page.flow.contactsWarning
            text: qsTr("Zib couldn’t take your contacts.")
        },
        PillButton {
            objectName: "onTapSkipContacts"
            implicitWidth: page.width - 2 * Theme.pageMargin
            text: page.hasContacts ? qsTr("Continue") : qsTr("Skip for now")
            variant: page.hasContacts ? PillButton.Pink : PillButton.White

            Layout.alignment: Qt.AlignHCenter

            onClicked: {
                if (!page.hasContacts)
                    page.flow.onTapSkipContactsWithoutAddingFriends();
                page.auth.navigation.onTapSkipContacts();
            }
        },
        TextButton {
            objectName: "onTapAddPhone"
            enabled: !page.auth.phoneSignUp.hasPhone
            text: enabled ? qsTr("Add my phone number") : qsTr("Phone number added")

            Layout.alignment: Qt.AlignHCenter
            onClicked: page.auth.navigation.onTapAddPhone()
        }
    ]
}
