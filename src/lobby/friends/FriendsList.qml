import QtQuick
import Zib.Lobby
import Zib.Ui

// The friends, and after them the ways to find more.
UserListView {
    id: view

    required property FriendsManager friends

    objectName: "friendsListContent"
    list: friends.friendScrollView

    header: SectionTitle {
        objectName: "friendsTextTitle"
        leftPadding: Theme.margin
        text: qsTr("Your friends")
    }

    tail: Column {
        id: tail

        width: view.width
        bottomPadding: 60
        spacing: Theme.spacing

        ListStatus {
            width: parent.width
            advice: qsTr("Search for people you know, or share a link to bring them straight here.")
            emoji: "🎈"
            load: view.list.load
            title: qsTr("No friends yet")
            visible: view.rowCount === 0
        }
        FindFriends {
            id: finder

            width: parent.width
            friends: view.friends
        }
    }

    // The first contacts show from their title down. Later pages come in under the rows that the player reached.
    Connections {
        function onRefreshed() {
            finder.layOut();
            tail.forceLayout();
            view.forceLayout();
            const top = finder.contactsTitle.mapToItem(view.contentItem, 0, 0).y;
            if (top > view.contentY)
                view.contentY = Math.max(view.originY, Math.min(top, view.originY + view.contentHeight - view.height));
        }

        target: view.friends.contactsScrollView
    }
}
