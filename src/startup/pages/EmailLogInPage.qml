import QtQuick
import QtQuick.Layouts
import Zib.Startup
import Zib.Ui

// The log-in form, and the two panels that take its place for a forgotten password.
Backdrop {
    id: page

    required property QuilloAuth auth
    readonly property EmailLogInFlow flow: auth.emailLogIn
    readonly property PasswordResetFlow reset: auth.passwordReset

    signal back

    InputBlocker {}

    AuthPage {
        anchors.fill: parent
        backName: "onTapBackEmailLogin"
        emoji: "🔑"
        title: qsTr("Log in")
        visible: !forgot.visible && !newPassword.visible

        onBack: page.back()

        FormField {
            checkName: "usernameLoginCheck"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            model: page.flow.usernameLoginInputField
            placeholderText: qsTr("Email Address")

            onAccepted: password.forceActiveFocus()
        }
        FormField {
            id: password

            checkName: "passwordLoginCheck"
            isSecret: true
            model: page.flow.passwordLoginInputField
            placeholderText: qsTr("Password")

            onAccepted: logIn.tapIfLit()

            FieldWarning {
                model: page.flow.incorrectUsernamePasswordWarning
                text: qsTr("Wrong email or password.")
            }
            FieldWarning {
                model: page.flow.logInUnreachableWarning
                text: Unreachable.triedAgain
            }
        }
        ContinueButton {
            id: logIn

            model: page.flow.logInButton
            text: qsTr("Log in")

            onClicked: page.flow.onTapSignInEmail()
        }
        TextButton {
            objectName: "onTapForgotPassword"
            text: qsTr("Forgot your password?")

            Layout.alignment: Qt.AlignHCenter
            onClicked: page.auth.navigation.onTapForgotPassword()
        }
    }

    AuthPage {
        id: forgot

        objectName: "forgotPasswordScreen"
        anchors.fill: parent
        backName: "onTapCloseForgotPasswordScreen"
        description: qsTr("It happens. We’ll email you a code to set a new one.")
        emoji: "🙈"
        title: qsTr("Forgot your password?")
        visible: page.auth.navigation.isForgotPasswordShown

        onBack: page.auth.navigation.onTapCloseForgotPasswordScreen()

        FormField {
            inputMethodHints: Qt.ImhEmailCharactersOnly
            model: page.reset.forgotPasswordEmailInputField
            placeholderText: qsTr("Email Address")

            onAccepted: page.reset.onTapSendForgotPasswordCodeToEmail()

            FieldWarning {
                model: page.reset.invalidForgotEmailWarning
                text: qsTr("We couldn’t send a code to that address.")
            }
            FieldWarning {
                model: page.reset.backendUnreachableWarning
                text: Unreachable.triedAgain
            }
        }
        PillButton {
            objectName: "onTapSendForgotPasswordCodeToEmail"
            text: qsTr("Send me a code")

            Layout.fillWidth: true
            onClicked: page.reset.onTapSendForgotPasswordCodeToEmail()
        }
    }

    AuthPage {
        id: newPassword

        objectName: "forgetPasswordNewPasswordScreen"
        anchors.fill: parent
        backName: "onTapCloseforgotPasswordNewPasswordScreen"
        description: qsTr("Enter the code from the email, and a password of at least 8 characters.")
        emoji: "🔐"
        title: qsTr("Set a new password")
        visible: page.auth.navigation.isNewPasswordShown

        onBack: page.auth.navigation.onTapCloseforgotPasswordNewPasswordScreen()

        FormField {
            model: page.reset.forgotPasswordCodeInputField
            placeholderText: qsTr("Code")

            onAccepted: replacement.forceActiveFocus()

            FieldWarning {
                model: page.reset.invalidForgotCodeWarning
                text: qsTr("That code isn’t right.")
            }
            FieldWarning {
                model: page.reset.backendUnreachableWarning
                text: Unreachable.triedAgain
            }
        }
        FormField {
            id: replacement

            isSecret: true
            model: page.reset.forgotPasswordNewPasswordInputField
            placeholderText: qsTr("New password")

            onAccepted: page.reset.onTapResetPassword()

            FieldWarning {
                model: page.reset.shortForgotPasswordWarning
                text: qsTr("Use at least 8 characters.")
            }
        }
        PillButton {
            objectName: "onTapResetPassword"
            text: qsTr("Change my password")

            Layout.fillWidth: true
            onClicked: page.reset.onTapResetPassword()
        }
    }
}
