import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// The ways to sign up, or to log in: a number, an address, and the providers that this device has.
AuthPage {
    id: page

    required property QuilloAuth auth
    property alias emailName: email.objectName
    property alias appleName: apple.objectName

    signal emailChosen

    component Choice: PillButton {
        Layout.fillWidth: true
    }

    spacing: 28
    topMargin: 230

    Choice {
        id: email

        iconName: "mail"
        text: qsTr("Use my email")
        variant: PillButton.White

        onClicked: page.emailChosen()
    }
    Choice {
        objectName: "onTapSMSLogIn"
        iconName: "phone"
        text: qsTr("Use my phone number")

        onClicked: page.auth.navigation.onTapSMSLogIn()
    }
    Choice {
        objectName: "onTapFacebook"
        color: Theme.blue
        text: qsTr("Continue with Facebook")
        visible: page.auth.providers.hasFacebook

        onClicked: page.auth.providers.onTapFacebook()
    }
    Choice {
        id: apple

        text: qsTr("Continue with Apple")
        variant: PillButton.Ink
        visible: page.auth.providers.hasApple

        onClicked: page.auth.providers.onTapSignInApple()
    }
}
