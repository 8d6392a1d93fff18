#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Published.h"

#include <QUrl>

class QWindow;

/// What the device tells the app about its own life.
class Application : public QObject, public Published<Application>
{
    Q_OBJECT

public:
    enum class Platform { Android, IOS, MacOS, Linux };

    Platform platform = Platform::Linux;
    QString version; ///< The build's version text.
    QString persistentDataPath; ///< The profile: the folder that holds all that the app stores.
    QString startLink; ///< The link that started the app, if one did.

    Event<bool> onFocus; ///< The app came to the foreground, or left it.
    Event<bool> onPause; ///< The app was sent to the background, or came back.
    Event<> onQuit;
    Event<QString> onLink; ///< A link was opened while the app runs.

    /// Takes focus and quit from the desktop. A window that is merely not the active one still has focus: otherwise
    /// every click on another window would drop the connection.
    void follow(QWindow *window);

    bool hasFocus() const { return _hasFocus; }
    void setFocus(bool hasFocus);

    /// Opens an http or https address in the browser, and refuses any other.
    static bool openUrl(const QUrl &url);

private:
    bool _hasFocus = true;
};
