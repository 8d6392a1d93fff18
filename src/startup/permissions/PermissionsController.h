#pragma once

#include "platform/engine/Component.h"

/// The last page before the lobby. There is no playing without the camera and the microphone.
class PermissionsController : public Component, public Published<PermissionsController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")
    /// Turns their circle green, and makes Next usable.
    ZIB_PROPERTY(bool, isCameraAndMicAllowed, setIsCameraAndMicAllowed, false)
    ZIB_PROPERTY(bool, isNotificationsAsked, setIsNotificationsAsked, false)

public:
    using Component::Component;

    /// While set, permissions that were granted elsewhere are noticed.
    bool onPermissionsPage = false;

    static bool hasCameraAndMicrophone();

    Q_INVOKABLE void onTapCameraAndMicrophonePermission();
    Q_INVOKABLE void onTapNotifcationPermissions();
    void leavePage();

protected:
    void update() override;

private:
    void checkIfAllPermissionsActivated();
    Task _askForPermissions();
};
