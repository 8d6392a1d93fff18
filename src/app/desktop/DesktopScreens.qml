import QtQuick
import Zib.Desktop
import Zib.Ui

// What a phone's system would draw over the app.
Item {
    PictureDialog {
        objectName: "pictureDialog"
    }

    Toast {
        id: toast

        objectName: "desktopNotice"
    }

    DesktopNotices {
        onPosted: text => toast.show(text)
    }
}
