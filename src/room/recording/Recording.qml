pragma ComponentBehavior: Bound
import QtQuick
import Zib.Room.Recording
import Zib.Ui

// The recorder, the screen that follows a recording, and their notices. A RecordButtonFace sets it going.
Item {
    id: recording

    // What is recorded in company. It gets a watermark meanwhile.
    required property Item stage
    readonly property alias video: video
    readonly property alias button: button

    // Made when a recording first starts.
    Deferred {
        isWanted: video.isRecordLayoutShown

        content: RecordLayout {
            objectName: "recordLayout"
            anchors.fill: parent
            video: recording.video
            visible: video.isRecordLayoutShown
        }
    }

    RecordVideo {
        id: video

        noInstagramWarning: noInstagramWarning
        recordingCamera: recording.stage
        savedToAlbum: savedToAlbum

        onRecordingFailed: notice.show(qsTr("The recording didn't work.\nIs your storage full?"))
        onHeldUntilGameEnds: notice.show(qsTr("Your last video is waiting.\nSave or share it once the game is over."))
        onSavingFailed: notice.show(qsTr("Couldn't save the video.\nFree up some space and try again."))
    }
    RecordButton {
        id: button

        recordVideo: video
    }

    Watermark {
        parent: recording.stage
        visible: video.isWatermarkShown
    }

    Animated {
        id: savedToAlbum

        onPlayed: notice.show(qsTr("Saved to your Zib album!"))
    }
    Animated {
        id: noInstagramWarning

        onPlayed: notice.show(qsTr("There's no story app on this device.\nSave the video and post it yourself!"))
    }
    Toast {
        id: notice

        objectName: "recordingNotice"
        duration: 4000
    }
}
