pragma ComponentBehavior: Bound
import QtQuick
import Zib.Desktop
import Zib.Ui

// What a phone's system would draw over the app.
Item {
    PictureDialogController {
        id: pictures
    }
    // Made when a picture is first asked for.
    Deferred {
        isWanted: pictures.isOpen

        content: PictureDialog {
            objectName: "pictureDialog"
            files: pictures
        }
    }

    Toast {
        id: toast

        objectName: "desktopNotice"
    }

    DesktopNotices {
        onPosted: text => toast.show(text)
    }
}
