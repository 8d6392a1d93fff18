import QtQuick
import Zib.Startup

ChoicePage {
    appleName: "appleSignInButton"
    backName: "onTapBackSignIn"
    description: qsTr("How would you like to log in?")
    emailName: "onTapGoToEmailLoginPage"
    emoji: "👋"
    title: qsTr("Welcome back")

    onBack: auth.navigation.onTapBackSignIn()
    onEmailChosen: auth.navigation.onTapGoToEmailLoginPage()
}
