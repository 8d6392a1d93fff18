pragma ComponentBehavior: Bound
import QtQuick
import Zib.Startup
import Zib.Ui

// All that shows before the lobby does. Once the player is signed in, nothing here covers it.
Item {
    QuilloAuth {
        id: quilloAuth

        logInScreenPager: authView.pages?.logInScreenPager ?? null
        smsLogInScreenPager: authView.pages?.smsLogInScreenPager ?? null
        uiScreenPager: authView.pages?.uiScreenPager ?? null

        onViewNeeded: authView.isMade = true
    }
    SplashScreenController {
        id: splash
    }

    // A player who is signed in already never sees these two, so they are made when they first show.
    Item {
        id: authView

        property AuthView pages: null
        property bool isMade: false

        objectName: "authView"
        anchors.fill: parent
        enabled: visible
        visible: quilloAuth.isAuthViewShown && !onboarding.visible

        onVisibleChanged: isMade = isMade || visible

        Repeater {
            model: authView.isMade ? 1 : 0

            onItemAdded: (index, item) => authView.pages = item as AuthView

            AuthView {
                width: authView.width
                height: authView.height
                auth: quilloAuth
            }
        }
    }
    Item {
        id: onboarding

        property bool isMade: false

        objectName: "triplePanelOnboarding"
        anchors.fill: parent
        visible: quilloAuth.isOnboardingShown

        onVisibleChanged: isMade = isMade || visible

        Repeater {
            model: onboarding.isMade ? 1 : 0

            Onboarding {
                width: onboarding.width
                height: onboarding.height

                onClosed: quilloAuth.closeOnboarding()
            }
        }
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
    // Made only for a version that is too old.
    Deferred {
        isWanted: quilloAuth.launch.isUpdateRequired

        content: UpdatePage {
            objectName: "updateVersionWarningGroup"
            anchors.fill: parent
            navigation: quilloAuth.navigation
            visible: quilloAuth.launch.isUpdateRequired
        }
    }
    CircleTransition {
        objectName: "circleTransition"
        anchors.fill: parent
        visible: splash.isCircleShown

        onHideSplashScreen: splash.hideSplashScreen()
        onPushFrameLoaded: splash.isCircleShown = false
    }
}
