import QtQuick
import Zib.Startup
import Zib.Ui

AuthPage {
    id: page

    required property QuilloAuth auth
    readonly property PermissionsController permissions: auth.permissionsController

    description: qsTr("Tap to allow. Nothing switches on before you do.")
    emoji: "🎬"
    spacing: 28
    title: qsTr("One last thing")

    PermissionCard {
        objectName: "onTapCameraAndMicrophonePermission"
        circleName: "cameraAndMicCircle"
        iconName: "video"
        isAllowed: page.permissions.isCameraAndMicAllowed
        reason: qsTr("Needed, so that friends can see and hear you.")
        text: qsTr("Allow camera and mic")

        onClicked: page.permissions.onTapCameraAndMicrophonePermission()
    }
    PermissionCard {
        objectName: "onTapNotifcationPermissions"
        circleName: "notificationsCircle"
        iconName: "bell"
        isAllowed: page.permissions.isNotificationsAsked
        reason: qsTr("If you like, to hear when friends want to play.")
        text: qsTr("Allow notifications")

        onClicked: page.permissions.onTapNotifcationPermissions()
    }

    footer: PillButton {
        objectName: "nextButton"
        implicitWidth: page.width - 2 * Theme.pageMargin
        busy: page.auth.profile.isSaving
        enabled: page.permissions.isCameraAndMicAllowed && !busy
        text: qsTr("Next")
        variant: PillButton.Green

        onClicked: page.auth.onTapNextPermissions()
    }
}
