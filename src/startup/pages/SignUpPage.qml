import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

ChoicePage {
    id: page

    component Link: TextButton {
        color: Theme.softText
        font.pixelSize: Theme.fontSmall
        horizontalPadding: 20
    }

    appleName: "appleSignUpButton"
    backName: "onTapBackSignUp"
    description: qsTr("It takes a minute, and then you’re playing.")
    emailName: "onTapGoToEmailSignUpPage"
    emoji: "🥳"
    title: qsTr("Join the party")

    onBack: auth.navigation.onTapBackSignUp()
    onEmailChosen: auth.navigation.onTapGoToEmailSignUpPage()

    footer: [
        TextButton {
            objectName: "onTapLogIn"
            text: qsTr("I already have an account")

            Layout.alignment: Qt.AlignHCenter
            onClicked: page.auth.navigation.onTapLogIn()
        },
        Row {
            Layout.alignment: Qt.AlignHCenter

            Link {
                objectName: "onTapShowTermsOfCondition"
                text: qsTr("Terms")
                visible: page.auth.navigation.hasLegalPages

                onClicked: page.auth.navigation.onTapShowTermsOfCondition()
            }
            Link {
                objectName: "onTapShowPrivacyPolicy"
                text: qsTr("Privacy")
                visible: page.auth.navigation.hasLegalPages

                onClicked: page.auth.navigation.onTapShowPrivacyPolicy()
            }
            Link {
                objectName: "goToPlayZibWebsite"
                text: qsTr("About Zib")
                visible: page.auth.navigation.hasWebsite

                onClicked: page.auth.navigation.goToPlayZibWebsite()
            }
        }
    ]
}
