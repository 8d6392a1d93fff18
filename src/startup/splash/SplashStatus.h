#pragma once

#include "startup/splash/SplashScreenController.h"

/// The splash's status line, for a scene that has no hold of the controller.
class SplashStatus : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(QString, text, setText)

public:
    using Component::Component;

protected:
    void update() override
    {
        if (const auto *splash = SplashScreenController::instance())
            setText(splash->progressStatusText());
    }
};
