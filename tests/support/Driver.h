#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Window.h"

#include <functional>

/// Uses the app as a player could, with real pointer and key events: what is hidden or covered can't be tapped.
///
/// A name is an objectName, or a path of them. Places and distances are in units of the canvas.
class Driver
{
public:
    /// Converts to true when the action was carried out.
    struct Result
    {
        QString error;
        explicit operator bool() const { return error.isEmpty(); }
    };

    /// passFrame lets one frame go by, for what takes time.
    Driver(Window &window, std::function<void()> passFrame);

    /// The frontmost item of that name that shows, or null.
    QQuickItem *find(const QString &name);
    bool shows(const QString &name) { return find(name) != nullptr; }
    /// The text of that item, or all texts inside it, a line each. Empty when it does not show.
    QString text(const QString &name);
    /// Whether any text on screen contains this one.
    bool showsText(const QString &text);
    QRectF rect(const QString &name);
    /// Every named item and text that shows: [{"name", "text", "rect", "enabled"}].
    Json screen();

    Result canTap(const QString &name);
    Result tap(const QString &name);
    /// Taps a field and replaces what it holds, key by key. "\n" is the Enter key and "\t" the Tab key.
    Result type(const QString &name, const QString &text);
    /// Presses a key such as "Tab", "Return" or "Ctrl+A".
    Result press(const QString &key);
    Result drag(const QString &name, QPointF by, double seconds = 0.3);
    Result shot(const QString &file);

private:
    struct Target
    {
        QPoint point;
        QString error;
    };

    QList<QQuickItem *> _findAll(const QString &name);
    Target _aim(const QString &name);
    static Target _aim(QQuickItem *item);
    QRectF _canvasRect(const QQuickItem *item) const;
    QList<QQuickItem *> _shown();

    Window &_window;
    std::function<void()> _passFrame;
};
