import QtQuick
import QtQuick.Layouts
import Zib.Room.Recording
import Zib.Ui

// After a recording: watch it, then save it, share it or throw it away.
ModalScope {
    id: layout

    required property RecordVideo video
    readonly property bool isReady: video.path !== "" && !video.isSaving

    modal: visible

    Backdrop {
        anchors.fill: parent

        InputBlocker {
        }
    }

    IconButton {
        objectName: "onTapCloseRecordLayout"
        x: 28
        y: 36
        enabled: layout.isReady
        iconName: "trash"
        size: 84
        text: qsTr("Discard the video")

        onClicked: layout.video.onTapCloseRecordLayout()
    }
    Title {
        y: 78 - height / 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Nice one!")
    }

    Card {
        id: frame

        y: 156
        anchors.horizontalCenter: parent.horizontalCenter
        width: 540
        height: 960
        color: Theme.ink
        radius: Theme.sheetRadius

        PopIn {
            target: frame
        }
        Spinner {
            anchors.centerIn: parent
            visible: layout.video.path === ""
        }
        RecordingPreview {
            objectName: "preview"
            anchors.fill: parent
            path: layout.video.path
            radius: frame.radius
            visible: hasImage

            Accessible.name: qsTr("Your video")
            Accessible.role: Accessible.Animation
        }
        Plate {
            anchors.fill: parent
            anchors.margins: -3
            border.color: Theme.white
            border.width: 6
            color: "transparent"
            radius: frame.radius + 3
        }
    }

    RowLayout {
        x: frame.x
        y: 1170
        width: frame.width
        spacing: Theme.spacing
        enabled: layout.isReady

        PillButton {
            objectName: "onTapInstagramStoryButton"
            horizontalPadding: 28
            iconName: "share"
            text: qsTr("Story")
            variant: PillButton.White

            Layout.fillWidth: true
            onClicked: layout.video.onTapInstagramStoryButton()
        }
        PillButton {
            objectName: "onTapSaveToAlbum"
            busy: !layout.isReady
            horizontalPadding: 28
            iconName: "download"
            text: qsTr("Save")

            Layout.fillWidth: true
            onClicked: layout.video.onTapSaveToAlbum()
        }
    }
}
