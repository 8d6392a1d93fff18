/*
 * Sends the screen saver one Inhibit call over the session bus, without waiting for an answer.
 */
#include "platform/session/DesktopScreenWake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

void DesktopScreenWake::keepAwake()
{
    // The flag is set before the platform is looked at, so at most one request goes out.
    if (std::exchange(_hasAsked, true) || QGuiApplication::platformName() == "offscreen")
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QStringLiteral("Zib") << QStringLiteral("In a video chat");
    QDBusConnection::sessionBus().send(inhibit);
}
