import QtQuick
import Zib.Startup
import Zib.Ui

// The logo over the line that says what the app is busy with.
Backdrop {
    id: splash

    InputBlocker {}

    SplashStatus {
        id: status
    }

    Logo {
        id: logo

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -90
    }
    Spinner {
        id: spinner

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 60
    }
    Paragraph {
        objectName: "progressStatusText"
        x: Theme.pageMargin
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.spacing
        width: splash.width - 2 * x
        color: Theme.softText
        text: status.text
    }
}
