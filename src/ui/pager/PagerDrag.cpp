// How a Pager follows the finger.
#include "ui/pager/Pager.h"

#include "platform/engine/Clock.h"

#include <QGuiApplication>
#include <QStyleHints>

// The pull grows ever weaker and stays below viewSize: 100 beyond the end of a view of 400 gives
// about 48, and 400 gives 142.
qreal Pager::RubberDelta(qreal overshoot, qreal viewSize)
{
    return std::copysign((1 - 1 / (qAbs(overshoot) * 0.55 / viewSize + 1)) * viewSize, overshoot);
}

// A press is only noted, so the child still gets its tap. Once the finger has gone far enough, the
// pager grabs the mouse and swallows the move; the rest comes to mouseMoveEvent() and
// mouseReleaseEvent().
bool Pager::childMouseEventFilter(QQuickItem *child, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;

    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF point = mapFromScene(mouse->scenePosition());
    if (type != QEvent::MouseMove) {
        _drag.reset();
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && _isInteractable
            && !_dragsItself(child))
            _drag = Drag{.pressedAt = point};
        return false;
    }

    if (!_drag || child->keepMouseGrab()
        || (point - _drag->pressedAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return false;
    _beginDrag();
    _dragTo(point);
    return true;
}

void Pager::mouseMoveEvent(QMouseEvent *event)
{
    _dragTo(event->position());
}

void Pager::mouseReleaseEvent(QMouseEvent *)
{
    _endDrag();
}

// Losing the grab ends a drag like letting go. After a release there is no drag left, so nothing
// happens twice.
void Pager::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    _endDrag();
}

/// A drag in a text field selects, and one in a list scrolls it, so neither may turn the page.
bool Pager::_dragsItself(const QQuickItem *child) const
{
    const char *extent = _swipeType == Horizontal ? "contentWidth" : "contentHeight";
    // A list blocks the pager only if its content overflows in the direction of the pages, so a
    // vertical list leaves horizontal swipes alone.
    for (; child && child != this; child = child->parentItem()) {
        const qreal viewSize = _swipeType == Horizontal ? child->width() : child->height();
        if (child->inherits("QQuickTextInput")
            || (child->inherits("QQuickFlickable") && child->property("interactive").toBool()
                && child->property(extent).toReal() > viewSize))
            return true;
    }
    return false;
}

void Pager::_beginDrag()
{
    // A running slide would move the view against the finger.
    _slide.stop();
    _drag->hasBegun = true;
    _drag->startPosition = _position;
    // The swipe time counts from here, not from the press.
    _drag->startTime = Clock::instance()->seconds();
    grabMouse();
    setKeepMouseGrab(true);
    Q_EMIT screenDragBegin();
}

void Pager::_dragTo(QPointF point)
{
    if (!_drag || !_drag->hasBegun)
        return;
    const QPointF moved = point - _drag->pressedAt;
    const qreal forward = _swipeType == Horizontal ? -moved.x() : moved.y();
    const qreal across = _swipeType == Horizontal ? moved.y() : moved.x();

    qreal position = _drag->startPosition + forward / _stride();
    if (_swipeType == Horizontal) {
        const qreal inside = std::clamp<qreal>(position, 0, screenCount() - 1);
        position = inside + RubberDelta((position - inside) * _stride(), width()) / _stride();
    }
    _moveTo(position);

    // Judged anew at each move, so the last one decides: by default, 60 forward after 0.3 seconds
    // is a swipe, after 0.6 it is none.
    const bool isSwipe = Clock::instance()->seconds() - _drag->startTime < _swipeTime && qAbs(forward) > qAbs(across)
        && qAbs(forward) > _swipeVelocityThreshold;
    _drag->swipe = !isSwipe ? 0 : forward > 0 ? 1 : -1;
}

void Pager::_endDrag()
{
    if (!_drag || !_drag->hasBegun)
        return;
    // With skipScreen and five pages, a swipe forward goes from page 2 to 4, from 3 to 4, and
    // stays on 4. Without a swipe the step is 0, and the view slides back however far it was
    // pulled.
    const int step = _drag->swipe * (_skipScreen && hasScreen(_currentScreen + 2 * _drag->swipe) ? 2 : 1);
    GoToScreen(hasScreen(_currentScreen + step) ? _currentScreen + step : _currentScreen);
}
