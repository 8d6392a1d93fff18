import QtQuick
import Zib.Startup
import Zib.Ui

Item {
    id: page

    required property EmailSignUpFlow flow
    required property AuthNavigation navigation
    readonly property bool isForStudents: navigation.isStudentsDescriptionShown

    AuthPage {
        anchors.fill: parent
        backName: "onTapBackEmailSignUp"
        description: page.isForStudents ? qsTr("Use your school address. We’ll send it a code to check that it’s you.") : qsTr("You’ll log in with this address and password.")
        descriptionName: page.isForStudents ? "studentsDescription" : "loginDescription"
        emoji: page.isForStudents ? "🎓" : "💌"
        title: page.isForStudents ? qsTr("Student sign-up") : qsTr("Create your account")
        visible: !verification.visible

        onBack: page.navigation.onTapBackEmailSignUp()

        FormField {
            checkName: "emailCheck"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            model: page.flow.authEmailInputField
            placeholderText: page.isForStudents ? qsTr("School Email Address") : qsTr("Email Address")

            onAccepted: {
                page.flow.returnKeyEmail();
                password.forceActiveFocus();
            }

            FieldWarning {
                model: page.flow.validEmailWarning
                text: qsTr("That doesn’t look like an email address.")
            }
            FieldWarning {
                model: page.flow.emailExistsWarning
                text: qsTr("That address has an account. Log in instead.")
            }
            FieldWarning {
                model: page.flow.backendUnreachableWarning
                text: Unreachable.triedAgain
            }
        }
        FormField {
            id: password

            checkName: "passwordCheck"
            isSecret: true
            model: page.flow.authPasswordField
            placeholderText: qsTr("Password")

            onAccepted: next.tapIfLit()

            FieldWarning {
                model: page.flow.passwordWarning
                text: qsTr("Use at least 8 characters.")
            }
        }
        ContinueButton {
            id: next

            model: page.flow.signUpContinueButton

            onClicked: page.flow.onTapSignUp()
        }
        PageWarning {
            model: page.flow.signUpWarning
            text: qsTr("We couldn’t create your account. Check the address and try again.")
        }
    }

    AuthPage {
        id: verification

        objectName: "emailVerificationPage"
        anchors.fill: parent
        backName: "onTapBackEmailVerificationPage"
        description: qsTr("Enter the code we sent to\n%1").arg(page.flow.authEmailInputField.text)
        emoji: "📬"
        title: qsTr("Check your inbox")
        visible: page.navigation.isEmailVerificationShown

        onBack: page.navigation.onTapBackEmailVerificationPage()

        CodeField {
            model: page.flow.emailVerificationInputField

            FieldWarning {
                model: page.flow.verifyEmailErrorWarning
                text: qsTr("That code isn’t right.")
            }
            FieldWarning {
                model: page.flow.backendUnreachableWarning
                text: Unreachable.triedAgain
            }
        }
    }
}
