import QtQuick
import Zib.Startup
import Zib.Ui

// All that shows before the lobby does. Once the player is signed in, nothing here covers it.
Item {
    QuilloAuth {
        id: quilloAuth

        logInScreenPager: authView.logInScreenPager
        smsLogInScreenPager: authView.smsLogInScreenPager
        uiScreenPager: authView.uiScreenPager
    }
    SplashScreenController {
        id: splash
    }

    AuthView {
        id: authView

        objectName: "authView"
        anchors.fill: parent
        auth: quilloAuth
        enabled: visible
        visible: quilloAuth.isAuthViewShown && !onboarding.visible
    }
    Onboarding {
        id: onboarding

        objectName: "triplePanelOnboarding"
        anchors.fill: parent
        visible: quilloAuth.isOnboardingShown

        onClosed: quilloAuth.closeOnboarding()
    }
    LoadingOverlay {
        objectName: "loadingBoxAuthCanvas"
        visible: quilloAuth.isLoadingBoxShown
    }
    LoadingOverlay {
        objectName: "connectLoadingScreen"
        text: qsTr("Connecting…")
        visible: quilloAuth.isConnectLoadingScreenShown
    }

    Item {
        objectName: "splashScreenCanvas"
        anchors.fill: parent
        visible: splash.isCanvasShown

        LoadingSplash {
            objectName: "splashScreenBG"
            anchors.fill: parent
            visible: splash.isBackgroundShown
        }
    }
    UpdatePage {
        objectName: "updateVersionWarningGroup"
        anchors.fill: parent
        navigation: quilloAuth.navigation
        visible: quilloAuth.launch.isUpdateRequired
    }
    CircleTransition {
        objectName: "circleTransition"
        anchors.fill: parent
        visible: splash.isCircleShown

        onHideSplashScreen: splash.hideSplashScreen()
        onPushFrameLoaded: splash.isCircleShown = false
    }
}
