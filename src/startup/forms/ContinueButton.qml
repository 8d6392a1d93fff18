import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// Shows a FormButton.
PillButton {
    required property FormButton model

    id: button

    // For the Enter key of the page's last field.
    function tapIfLit() {
        model.submit();
    }

    objectName: model.objectName
    enabled: model.isLit
    text: qsTr("Continue")

    Layout.fillWidth: true

    Connections {
        target: button.model

        function onSubmitted() {
            button.clicked();
        }
    }
}
