import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

AuthPage {
    id: page

    required property AuthNavigation navigation

    description: qsTr("This version of Zib is too old to play with the others. Get the new one to carry on.")
    emoji: "🚀"
    isOpaque: true
    title: qsTr("Time to update")
    topMargin: 380

    PillButton {
        objectName: "goToPlayZibWebsite"
        text: qsTr("Get the update")
        visible: page.navigation.hasWebsite

        Layout.fillWidth: true
        onClicked: page.navigation.goToPlayZibWebsite()
    }
}
