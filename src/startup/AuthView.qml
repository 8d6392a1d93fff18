import QtQuick
import Zib.Startup
import Zib.Ui

// The sign-in pages. Only buttons turn them: a swipe could skip one that must be filled in.
Backdrop {
    id: view

    required property QuilloAuth auth
    readonly property AuthNavigation navigation: auth.navigation
    readonly property alias uiScreenPager: mainPager
    readonly property alias logInScreenPager: logInPager
    readonly property alias smsLogInScreenPager: smsPager

    component Pages: ScreenPager {
        anchors.fill: parent
        isInteractable: false

        // Takes the keyboard off the page that is leaving; Tab then starts on the new one.
        onCurrentScreenChanged: forceActiveFocus()
    }

    InputBlocker {}

    Pages {
        id: mainPager

        visible: logInPager.position !== 1 && (smsPager.position < 1 || smsPager.position > 2)

        WelcomePage {
            navigation: view.navigation
        }
        Item {
            SignUpPage {
                objectName: "signUpAuthContent"
                anchors.fill: parent
                auth: view.auth
                visible: view.navigation.isSignUpContentShown || mainPager.currentScreen === 1
            }
        }
        Item {
            LogInPage {
                objectName: "loginAuthContent"
                anchors.fill: parent
                auth: view.auth
                visible: view.navigation.isLoginContentShown || mainPager.currentScreen === 2
            }
        }
        EmailSignUpPage {
            flow: view.auth.emailSignUp
            navigation: view.navigation
        }
        ProfilePage {
            flow: view.auth.profile
        }
        PhoneNumberPage {
            description: qsTr("Log in with a text message, and let friends who have your number find you.")
            number: view.auth.phoneSignUp.number
            title: qsTr("Add your number")

            onContinued: view.auth.phoneSignUp.onTapContinuePhone()

            footer: TextButton {
                objectName: "onTapSkipPhone"
                text: qsTr("Skip")

                onClicked: view.navigation.onTapSkipPhone()
            }
        }
        PhoneCodePage {
            backName: "onTapBackPhoneVerify"
            code: view.auth.phoneSignUp.authPhoneVerifyInputField
            codeLength: 4
            descriptionName: "phoneVerificationDescription"
            number: view.auth.phoneSignUp.number
            resendName: "onTapSendCodeAgain"
            wrongCodeWarning: view.auth.phoneSignUp.verifyCodeWarning

            onBack: mainPager.GoToPreviousScreen()
            onResend: view.auth.phoneSignUp.onTapSendCodeAgain()

            footer: TextButton {
                objectName: "onTapSkipPhone"
                text: qsTr("Skip")

                onClicked: view.navigation.onTapSkipPhone()
            }
        }
        ContactsPage {
            auth: view.auth
        }
        PermissionsPage {
            auth: view.auth
        }
    }

    Pages {
        id: logInPager

        tweenTime: mainPager.tweenTime

        Item {}
        EmailLogInPage {
            auth: view.auth

            onBack: logInPager.GoToPreviousScreen()
        }
        Item {}
    }

    Pages {
        id: smsPager

        tweenTime: mainPager.tweenTime

        Item {}
        PhoneNumberPage {
            backName: "onTapBackSMSLogin"
            description: qsTr("We’ll text you a code to log in with.")
            isOpaque: true
            number: view.auth.smsLogIn.number
            title: qsTr("What’s your number?")

            onBack: smsPager.GoToPreviousScreen()
            onContinued: view.auth.smsLogIn.onTapContinueLoginPhone()
        }
        PhoneCodePage {
            backName: "onTapBackSMSVerify"
            code: view.auth.smsLogIn.authPhoneLoginVerifyInputField
            codeLength: 6
            descriptionName: "phoneLoginVerificationDescription"
            isOpaque: true
            number: view.auth.smsLogIn.number
            resendName: "onTapSendLoginCodeAgain"
            wrongCodeWarning: view.auth.smsLogIn.verifyCodeLoginWarning

            onBack: smsPager.GoToPreviousScreen()
            onResend: view.auth.smsLogIn.onTapSendLoginCodeAgain()

            PageWarning {
                model: view.auth.smsLogIn.invalidCodeWarning
                text: qsTr("The code was right, but we couldn’t load your account.")
            }
            ContinueButton {
                model: view.auth.smsLogIn.verifyPhoneLoginContinueButton
                text: qsTr("Try again")
                visible: model.isLit

                onClicked: view.auth.smsLogIn.loadAccount()
            }
        }
        Item {}
    }

    Toast {
        id: toast
    }
    Connections {
        target: view.auth.passwordReset

        function onPasswordChanged() {
            toast.show(qsTr("Your password is changed. Log in with the new one."));
        }
    }
    Connections {
        target: view.auth.providers

        function onConnectFailed() {
            toast.show(qsTr("That didn’t work. Please try again."));
        }
    }
}
