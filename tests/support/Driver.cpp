/*
 * Finds items by name among those that show, and plays mouse and key events on the window. Lookups
 * by name go through _findAll(), which puts the frontmost match first. An action has _aim() turn
 * the name into a point where a click reaches the item, or into an error that its Result carries
 * back. Positions are in window pixels while events are sent, and in canvas units where callers
 * give or get them.
 */
#include "support/Driver.h"

#include "platform/engine/Clock.h"
#include "support/Items.h"

#include <QTest>

Driver::Driver(Window &window, std::function<void()> passFrame)
    : _window(window)
    , _passFrame(std::move(passFrame))
{
}

QQuickItem *Driver::find(const QString &name)
{
    return _findAll(name).value(0);
}

QString Driver::text(const QString &name)
{
    QQuickItem *item = find(name);
    return item ? Items::text(item) : QString();
}

bool Driver::showsText(const QString &text)
{
    return std::ranges::any_of(
        _shown(), [&](QQuickItem *item) { return Items::isText(item) && Items::text(item).contains(text); });
}

QRectF Driver::rect(const QString &name)
{
    const QQuickItem *item = find(name);
    return item ? _canvasRect(item) : QRectF();
}

Json Driver::screen()
{
    Json items = Json::array();
    for (QQuickItem *item : _shown()) {
        const bool isNamed = !item->objectName().isEmpty();
        // An item that takes taps gets the texts inside it, so a button is listed with its label.
        // Other items that are not texts are listed without any.
        const QString text = Items::isText(item) || Items::takesTaps(item) ? Items::text(item) : QString();
        if (!isNamed && (!Items::isText(item) || text.isEmpty()))
            continue;
        const QRect rect = _canvasRect(item).toRect();
        items.push_back({
            {"name", isNamed ? Items::path(item) : QString()},
            {"text", text},
            {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}},
            {"enabled", _aim(item).error.isEmpty()},
        });
    }
    return items;
}

Driver::Result Driver::canTap(const QString &name)
{
    return {_aim(name).error};
}

Driver::Result Driver::tap(const QString &name)
{
    const Target target = _aim(name);
    if (target.error.isEmpty())
        QTest::mouseClick(&_window, Qt::LeftButton, {}, target.point);
    return {target.error};
}

Driver::Result Driver::type(const QString &name, const QString &text)
{
    if (Result tapped = tap(name); !tapped)
        return tapped;
    // The tap has to have moved the focus to a text item. That may be one inside the named item,
    // so the focus is checked and not the item itself.
    if (!_window.activeFocusItem() || !Items::isText(_window.activeFocusItem()))
        return {name + " takes no text"};

    // With everything selected, the first character replaces the old content. An empty text sends
    // no character, so Backspace has to clear the selection.
    press("Ctrl+A");
    if (text.isEmpty())
        press("Backspace");
    // Going by code points sends a character outside the basic plane, such as an emoji, as one key
    // event and not as two halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n')
            press("Return");
        else if (character == '\t')
            press("Tab");
        else
            QTest::sendKeyEvent(QTest::Click, &_window, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }
    return {};
}

Driver::Result Driver::press(const QString &key)
{
    const QKeySequence sequence(key);
    if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
        return {"there is no key " + key};
    QTest::keySequence(&_window, sequence);
    return {};
}

Driver::Result Driver::drag(const QString &name, QPointF by, double seconds)
{
    const Target target = _aim(name);
    if (!target.error.isEmpty())
        return {target.error};

    const QPointF distance = by * _window.canvas()->scale();
    // At least three steps, so that even a very short drag arrives as several moves and not as one
    // jump.
    const int steps = std::max(3, qRound(seconds * Clock::framesPerSecond));
    const int stepMs = qRound(seconds * 1000 / steps);
    QPoint point = target.point;
    QTest::mousePress(&_window, Qt::LeftButton, {}, point);
    for (int step = 1; step <= steps; ++step) {
        _passFrame();
        // Each point is reckoned from the start, so rounding does not add up: 50 pixels in four
        // steps give 13, 25, 38 and 50.
        point = target.point + (distance * step / steps).toPoint();
        QTest::mouseMove(&_window, point, stepMs);
    }
    QTest::mouseRelease(&_window, Qt::LeftButton, {}, point);
    return {};
}

Driver::Result Driver::shot(const QString &file)
{
    return {_window.grabWindow().save(file, "PNG") ? QString() : "cannot write " + file};
}

QList<QQuickItem *> Driver::_findAll(const QString &name)
{
    QList<QQuickItem *> items = _shown();
    // An empty name would match every item without an objectName, so it is made to find nothing.
    items.removeIf([&](const QQuickItem *item) { return name.isEmpty() || !Items::matches(item, name); });
    // _shown() lists items in the order they are painted, so the last one is in front.
    std::ranges::reverse(items);
    return items;
}

Driver::Target Driver::_aim(const QString &name)
{
    Target target{.error = "does not show"};
    // Takes the frontmost match that can be tapped, so a covered one does not hide a free one
    // behind it. If none can be, the error is that of the last one tried; with no match at all it
    // stays "does not show".
    for (QQuickItem *item : _findAll(name)) {
        if (target = _aim(item); target.error.isEmpty())
            return target;
    }
    return {.error = name + ' ' + target.error};
}

Driver::Target Driver::_aim(QQuickItem *item)
{
    if (!item->isEnabled())
        return {.error = "is disabled"};

    // The middle first; a player would also find a corner that peeps out.
    const QRectF rect = Items::shownRect(item);
    const QQuickItem *cover = nullptr;
    // For a shown part of 100 by 40 at the origin, the points are (50, 20), (25, 8), (75, 8), (25,
    // 32) and (75, 32). The first without a cover wins.
    for (const auto &[x, y] : {std::pair(0.5, 0.5), {0.25, 0.2}, {0.75, 0.2}, {0.25, 0.8}, {0.75, 0.8}}) {
        const QPoint point = QPointF(rect.x() + rect.width() * x, rect.y() + rect.height() * y).toPoint();
        if (cover = Items::coverAt(item, point); !cover)
            return {.point = point};
    }
    // Names what covers the last of the five points; the loop gets here only when each had a
    // cover.
    return {.error = QString("is covered by %1 (%2)").arg(Items::path(cover), cover->metaObject()->className())};
}

QRectF Driver::_canvasRect(const QQuickItem *item) const
{
    return _window.canvas()->mapRectFromScene(Items::shownRect(item));
}

QList<QQuickItem *> Driver::_shown()
{
    // Layouts and lists place their items only just before they are drawn.
    QEvent draw(QEvent::UpdateRequest);
    // sendEvent() returns after the window has handled the event, so the positions read next are
    // up to date.
    QCoreApplication::sendEvent(&_window, &draw);
    return Items::shown(_window.contentItem());
}
