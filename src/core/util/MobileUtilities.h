#pragma once

#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>

namespace MobileUtilities {

/// The on-screen keyboard's height in pixels; 0 while there is none. Text is typed straight into the app's fields, so
/// there is never a separate input line to include.
inline int GetKeyboardHeight([[maybe_unused]] bool includeInput)
{
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    return keyboard->isVisible() ? qRound(keyboard->keyboardRectangle().height()) : 0;
}

/// The part of the display's height that the keyboard takes, from 0 to 1.
inline float GetKeyboardHeightRatio(bool includeInput)
{
    const int displayHeight = std::max(1, QGuiApplication::primaryScreen()->size().height());
    return std::clamp(float(GetKeyboardHeight(includeInput)) / float(displayHeight), 0.0F, 1.0F);
}

} // namespace MobileUtilities
