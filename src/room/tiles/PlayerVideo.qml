import QtQuick
import Zib.Room
import Zib.Ui

// The live picture of one player, the own included, cropped to fill, with their mute sign: every tile that shows a
// player is one of these, so none can leave out why they can't be heard. Any scene may have any number of these.
Item {
    id: video

    property string uid
    property real radius: 0
    property alias topShare: picture.topShare
    // The least share of the picture's height that shows; a narrower picture stands on a blur of itself.
    property alias minimumShownShare: picture.minimumShownShare
    // How much of the lower edge something else covers.
    property real bottomInset: 0

    readonly property bool isOwn: uid === CurrentRoom.room.selfuid
    readonly property PlayerTile tile: isOwn ? CurrentRoom.room.selfiePushFrame : CurrentRoom.room.hostSurfaces[uid] ?? CurrentRoom.emptyTile

    Accessible.name: isOwn ? qsTr("You") : CurrentRoom.room.namesByUid[uid] ?? qsTr("Player")
    Accessible.role: Accessible.Graphic

    FrameView {
        anchors.fill: parent
        blurred: true
        // qmllint disable
        image: picture.image
        // qmllint enable
        radius: video.radius
        topShare: picture.topShare
        visible: picture.isNarrower && picture.hasImage

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: 0.35
            radius: video.radius
        }
    }

    FrameView {
        id: picture

        anchors.fill: parent
        // A hidden video costs nothing. The linter does not know QImage.
        // qmllint disable
        image: video.visible && !video.tile.isCameraMissing ? video.tile.frame : CurrentRoom.emptyTile.frame
        // qmllint enable
        radius: video.radius
    }

    Plate {
        anchors.fill: parent
        border.color: Theme.deepPurple
        border.width: 2
        color: Theme.ink
        radius: video.radius
        visible: !picture.hasImage

        Icon {
            id: silhouette

            anchors.centerIn: parent
            color: Theme.violet
            name: "person"
            size: Math.min(video.width * 0.4, video.height * 0.3, 200)
        }

        Paragraph {
            objectName: "noCamera"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: silhouette.top
            anchors.bottomMargin: 12
            width: parent.width - 24
            color: Theme.softText
            font.pixelSize: Math.max(12, Math.min(Theme.fontBody, video.width / 11))
            text: qsTr("No camera found")
            visible: video.tile.isCameraMissing
        }
    }

    Plate {
        id: sign

        objectName: "micMuted"
        x: width / 3
        y: video.height - video.bottomInset - height - x
        width: Math.min(60, video.width / 4)
        height: width
        color: Theme.glass
        radius: width / 2
        visible: video.tile.micMuted

        Accessible.name: qsTr("Muted")
        Accessible.role: Accessible.Indicator

        PopIn {
            target: sign
        }

        Icon {
            anchors.centerIn: parent
            name: "mic-off"
            size: sign.width * 0.66
        }
    }
}
