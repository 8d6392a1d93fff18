import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// Shows a FormWarning.
Warning {
    required property FormWarning model

    objectName: model.objectName
    visible: model.isShown

    Layout.fillWidth: true
}
