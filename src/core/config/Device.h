#pragma once

#include "platform/engine/Application.h"

/// The platform the app runs on, as the backend names it.
namespace Device {

inline constexpr auto ANDROID = "android";
inline constexpr auto IOS = "ios";
inline constexpr auto OSX = "osx";

inline bool isiOS()
{
    return Application::instance()->platform == Application::Platform::IOS;
}

inline bool isAndroid()
{
    return Application::instance()->platform == Application::Platform::Android;
}

inline bool isOSX()
{
    return Application::instance()->platform == Application::Platform::MacOS;
}

inline bool isPhone()
{
    return isAndroid() || isiOS();
}

/// Empty on any platform but the three named ones.
inline QString GetDevicePlatform()
{
    return isAndroid() ? ANDROID : isiOS() ? IOS : isOSX() ? OSX : "";
}

} // namespace Device
