import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// Shows an InputField. Its children are FieldWarnings.
TextField {
    id: field

    required property InputField model
    // The name of the tick; a field without one has no room for it.
    property string checkName
    property bool isSecret: false

    objectName: model.objectName
    echoMode: isSecret ? TextInput.Password : TextInput.Normal
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    rightPadding: checkName ? 104 : leftPadding
    text: model.text

    Layout.fillWidth: true
    onFocusChanged: model.isSelected = focus
    onTextChanged: model.text = text
    onVisibleChanged: focus = false

    Connections {
        target: field.model

        function onIsSelectedChanged() {
            field.focus = field.model.isSelected && field.visible;
            field.model.isSelected = field.focus;
        }
    }

    CheckMark {
        objectName: field.checkName
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        visible: field.model.isChecked && field.checkName !== ""
    }
}
