import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// Shows a FormButton.
PillButton {
    required property FormButton model

    // For the Enter key of the page's last field.
    function tapIfLit() {
        if (enabled)
            clicked();
    }

    objectName: model.objectName
    enabled: model.isLit
    text: qsTr("Continue")

    Layout.fillWidth: true
}
