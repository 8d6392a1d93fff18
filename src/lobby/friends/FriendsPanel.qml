import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

// The inside of the friends sheet: the friends and the search, or the club.
ColumnLayout {
    id: panel

    required property UILobbyController lobby
    required property FriendsManager friends
    required property RoomsManager rooms
    required property TablesManager tables
    required property UICollegeMenuController menu

    spacing: 0

    ColumnLayout {
        spacing: Theme.spacing

        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: 4

        SegmentedTabs {
            currentIndex: panel.menu.isClubShown ? 1 : 0
            names: ["friendTab", "roomTab"]
            titles: [qsTr("Friends"), qsTr("Rooms")]
            visible: panel.menu.topBar === UICollegeMenuController.Tabs

            Layout.fillWidth: true

            onActivated: index => index === 0 ? panel.menu.onTapFriendTab() : panel.menu.onTapRoomTab()
        }
        ClubCodeEntry {
            rooms: panel.rooms
            visible: panel.menu.topBar === UICollegeMenuController.CodeEntry

            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 16
            visible: !panel.menu.isClubShown

            SearchField {
                id: search

                objectName: "searchUserField"
                maximumLength: 100
                placeholderText: qsTr("Search people")
                text: panel.friends.searchText

                Layout.fillWidth: true

                onActiveFocusChanged: {
                    if (activeFocus)
                        panel.friends.onTapInputField();
                }
                onTextEdited: panel.friends.searchUsers(text)
            }
            IconButton {
                objectName: "onTapShowInvites"
                iconName: "bell"
                light: true
                size: 84
                text: qsTr("Friend requests")

                onClicked: panel.lobby.onTapShowInvites()

                NotificationDot {
                    count: panel.lobby.numberOfInvites
                }
            }
        }
    }

    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.topMargin: 16

        FriendsList {
            id: friendsList

            anchors.fill: parent
            friends: panel.friends
            visible: !panel.menu.isClubShown && !panel.friends.isSearching
        }
        SearchResults {
            anchors.fill: parent
            results: panel.friends.searchResults
            visible: !panel.menu.isClubShown && panel.friends.isSearching
        }
        ClubView {
            anchors.fill: parent
            menu: panel.menu
            rooms: panel.rooms
            tables: panel.tables
            visible: panel.menu.isClubShown
        }
    }

    Connections {
        function onSearchFieldDeselected() {
            search.focus = false;
        }

        target: panel.friends
    }
    Connections {
        function onFriendsListRewound() {
            friendsList.positionViewAtBeginning();
        }

        target: panel.lobby
    }
}
