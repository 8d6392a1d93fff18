/*
 * Gets the camera and microphone granted and keeps isCameraAndMicAllowed up to date. A tap starts
 * a task that asks for one after the other, while update looks again as long as onPermissionsPage
 * is set, so a grant made elsewhere counts too. Notifications are asked for separately and do not
 * affect that flag.
 */
#include "startup/permissions/PermissionsController.h"

#include "core/services/AnalyticsManager.h"
#include "core/services/PushNotification.h"
#include "platform/phone/Permissions.h"

/// In the order they are asked for.
constexpr std::array needed{Permission::Microphone, Permission::Camera};

bool PermissionsController::hasCameraAndMicrophone()
{
    return std::ranges::all_of(needed, [](Permission each) { return Permissions::instance()->isGranted(each); });
}

void PermissionsController::onTapCameraAndMicrophonePermission()
{
    // Not awaited: the tap is reported at once, while the task goes on over later frames.
    _askForPermissions();
    AnalyticsManager::tapButton("onTapCameraAndMicrophonePermission");
}

void PermissionsController::onTapNotifcationPermissions()
{
    // Says that the player was asked, not that notifications were allowed.
    setIsNotificationsAsked(true);
    PushNotification::instance()->RegisterDevice();
    AnalyticsManager::tapButton("onTapNotifcationPermissions");
}

void PermissionsController::leavePage()
{
    onPermissionsPage = false;
    setIsNotificationsAsked(false);
}

void PermissionsController::update()
{
    if (onPermissionsPage)
        checkIfAllPermissionsActivated();
}

void PermissionsController::checkIfAllPermissionsActivated()
{
    setIsCameraAndMicAllowed(hasCameraAndMicrophone());
}

/// Asks once for each, and then waits: after a refusal it may still be granted in the system's settings.
Task PermissionsController::_askForPermissions()
{
    for (const Permission permission : needed) {
        // The camera's turn comes only once the microphone is granted. A permission granted
        // already is not requested, but still takes one frame.
        if (!Permissions::instance()->isGranted(permission))
            Permissions::instance()->request(permission);
        do
            co_await nextFrame();
        while (!Permissions::instance()->isGranted(permission));
    }
    checkIfAllPermissionsActivated();
}
