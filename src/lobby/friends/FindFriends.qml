pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Startup
import Zib.Ui

// The end of the friends list: suggestions, the link to share, and the address book.
Column {
    id: finder

    required property FriendsManager friends
    readonly property ContactsScrollView contacts: friends.contactsScrollView
    readonly property Item contactsTitle: contactsTitle

    // Places the rows that have just come, before the next frame would.
    function layOut() {
        contactsContainer.forceLayout();
        forceLayout();
    }

    component WideButton: PillButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
    }

    spacing: Theme.spacing
    topPadding: 12

    Column {
        objectName: "suggestedFriendsScrollRect"
        spacing: 12
        visible: finder.friends.suggestedFriendsScrollView.rows.count > 0 || suggestionsStatus.hasFailed

        SectionTitle {
            leftPadding: Theme.margin
            text: qsTr("People you may know")
        }
        ListView {
            width: finder.width
            height: 290
            leftMargin: Theme.margin
            model: finder.friends.suggestedFriendsScrollView.rows
            orientation: ListView.Horizontal
            rightMargin: Theme.margin
            spacing: 18

            visible: count > 0

            delegate: SuggestedFriendCell {
            }
        }
        ListStatus {
            id: suggestionsStatus

            width: finder.width
            load: finder.friends.suggestedFriendsScrollView.load
            visible: hasFailed
        }
    }

    WideButton {
        objectName: "shareLinkButton"
        text: qsTr("Share a link to this room")
        variant: PillButton.Purple

        onClicked: finder.friends.shareLink()
    }
    WideButton {
        objectName: "addTeamZib"
        enabled: !finder.friends.isTeamZibInvited
        small: true
        text: enabled ? qsTr("Make friends with Team Zib") : qsTr("Requests sent!")
        variant: PillButton.Soft
        visible: finder.friends.isAddTeamZibShown

        onClicked: finder.friends.onTapInviteTeamZib()
    }
    WideButton {
        objectName: "onTapAddFacebookFriends"
        iconName: "share"
        small: true
        text: qsTr("Invite Facebook friends")
        variant: PillButton.Soft
        // Asked when the lobby appears, by when the provider has started.
        visible: finder.visible && finder.friends.hasFacebook()

        onClicked: finder.friends.onTapAddFacebookFriends()
    }

    Column {
        id: contactsContainer

        objectName: "contactsContainer"
        x: Theme.margin
        visible: finder.friends.isContactsTitleShown

        SectionTitle {
            id: contactsTitle

            objectName: "yourContactsTitle"
            text: finder.contacts.rows.count > 0 ? qsTr("Your contacts") : qsTr("Your address book is empty")
        }
        Repeater {
            model: finder.contacts.rows

            ContactCell {
                id: contact

                width: finder.width - 2 * Theme.margin
                contacts: finder.contacts.rows

                // Somebody already on Zib is offered as a friend, not invited again.
                Repeater {
                    model: contact.user ? [contact.user] : []

                    UserOffer {
                        required property UserCell modelData

                        cell: modelData
                    }
                }
            }
        }
    }
    WideButton {
        objectName: "showContactsButton"
        busy: finder.friends.isLoadingContacts
        iconName: "phone"
        small: true
        text: finder.contacts.buttonText
        variant: PillButton.Soft
        visible: !finder.contacts.isButtonHidden

        onClicked: finder.friends.onTapShowContacts()
    }
    Warning {
        objectName: "contactsUnreadable"
        x: Theme.margin
        width: finder.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        light: true
        text: finder.friends.isContactsUnreadable ? qsTr("Your contacts could not be read. Let Zib read them in your phone’s settings, then try again.") : ""
    }
}
