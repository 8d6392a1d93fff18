/*
 * Turns Qt's window and application states into the focus, pause and quit events, and screens
 * addresses before the browser gets them.
 */
#include "platform/engine/Application.h"

#include "platform/base/Addresses.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

void Application::follow(QWindow *window)
{
    const auto updateFocus = [this, window] {
        setFocus(!window->windowStates().testFlag(Qt::WindowMinimized)
                 && QGuiApplication::applicationState() != Qt::ApplicationSuspended);
    };
    connect(window, &QWindow::windowStateChanged, this, updateFocus);
    // With the window as context, this connection ends before the lambda could read a deleted
    // window.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, window, updateFocus);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { onQuit.raise(); });
}

void Application::setFocus(bool hasFocus)
{
    // The new state is stored before listeners run, and a repeated report raises nothing.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    onFocus.raise(hasFocus);
    onPause.raise(!hasFocus);
}

bool Application::openUrl(const QUrl &url)
{
    return isWebAddress(url) && QDesktopServices::openUrl(url);
}
