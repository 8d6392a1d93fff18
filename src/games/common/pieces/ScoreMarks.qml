import QtQuick
import Zib.Games.Common
import Zib.Ui

// Lies over one player's picture: their points, the points they have just won, and the winner's ribbon.
Item {
    id: marks

    // Null in a game without points, where nothing shows.
    required property Scoreboard points
    required property string uid
    // How far the badge sits inside the upper right corner.
    property point badgeInset: Qt.point(-10, -14)
    readonly property bool hasBadge: Array.from(points?.badges ?? []).includes(uid)

    anchors.fill: parent

    Connections {
        function onScored(uid: string, amount: int) {
            if (uid !== marks.uid)
                return;
            scaleUp.restart();
            popUp.createObject(marks, {
                    "text": "+" + amount
                });
        }

        target: marks.points
    }

    Component {
        id: popUp

        AddPoints {
            anchors.centerIn: parent
        }
    }

    Badge {
        id: badge

        objectName: "points_BG"
        x: marks.width - width - marks.badgeInset.x
        y: marks.badgeInset.y
        size: 64
        text: marks.hasBadge ? marks.points.totals[marks.uid] ?? 0 : ""
        visible: marks.hasBadge

        NumberAnimation {
            id: scaleUp

            duration: 600
            easing.type: Easing.OutBack
            from: 1.8
            property: "scale"
            target: badge
            to: 1
        }
    }

    Card {
        id: ribbon

        readonly property real textSize: marks.width > 300 ? 54 : 30

        objectName: "winner_purple"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: marks.height * 0.28
        width: label.width + 2.4 * textSize
        height: textSize * 1.7
        border.color: Theme.yellow
        border.width: 4
        color: Theme.purple
        radius: height / 2
        visible: Array.from(marks.points?.winners ?? []).includes(marks.uid)

        PopIn {
            from: 0
            target: ribbon
        }
        Icon {
            x: ribbon.textSize * 0.5
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.yellow
            name: "crown"
            size: ribbon.textSize
        }
        Label {
            id: label

            x: ribbon.textSize * 1.7
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: ribbon.textSize
            text: marks.points?.isTied ? qsTr("tied") : qsTr("winner")
        }
    }
}
