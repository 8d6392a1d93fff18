#pragma once

#include "platform/engine/Component.h"

/// The splash that shows from the first frame, until the circle transition takes it away.
class SplashScreenController : public Component, public Published<SplashScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, isCircleShown, showCircle, false)
    ZIB_PROPERTY(bool, isBackgroundShown, showBackground, true)
    ZIB_PROPERTY(bool, isCanvasShown, showCanvas, true)
    /// Every LoadingSplash shows this line.
    ZIB_PROPERTY(QString, progressStatusText, setLoadingScreenStatus)

public:
    using Component::Component;

    void showCircleSplashScreen() { invoke(&SplashScreenController::showingCircleSplashScreen, 0.75); }

    /// The circle's animation calls this while it covers the screen.
    Q_INVOKABLE void hideSplashScreen()
    {
        showBackground(false);
        invoke(&SplashScreenController::hideSplashScreenCanvas, 1);
    }

private:
    void showingCircleSplashScreen() { showCircle(true); }
    void hideSplashScreenCanvas() { showCanvas(false); }
};
