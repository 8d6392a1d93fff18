/*
 * Holds the keyboard while modal. Becoming modal notes the focused item and takes the focus;
 * ceasing to be modal gives it back. In between, a filter on the window catches Tab and has
 * _moveFocus() find the next item inside.
 */
#include "ui/surfaces/ModalScope.h"

#include <QQuickWindow>

ModalScope::ModalScope(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);

    // A control turns Tab into a move by itself, so the key never comes up to its parents.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        if (window)
            window->installEventFilter(this);
    });
}

void ModalScope::componentComplete()
{
    QQuickItem::componentComplete();
    // Connected only now, so a value set while QML builds the item is handled once, below.
    connect(this, &ModalScope::modalChanged, this, [this] { _modal ? _takeKeyboard() : _returnKeyboard(); });
    // One made when it is first wanted is modal from the start.
    if (_modal)
        _takeKeyboard();
}

bool ModalScope::eventFilter(QObject *, QEvent *event)
{
    // Of nested modal scopes, only the innermost around the focus acts; the others let the key
    // pass.
    if (event->type() != QEvent::KeyPress || !window() || !_isInnermostAround(window()->activeFocusItem()))
        return false;

    const auto *press = static_cast<QKeyEvent *>(event);
    if (press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab)
        return false;

    // Shift+Tab may come as Backtab or as Tab with Shift; both go back.
    _moveFocus(window()->activeFocusItem(), press->key() == Qt::Key_Tab && !(press->modifiers() & Qt::ShiftModifier));
    return true;
}

void ModalScope::_takeKeyboard()
{
    _previous = window() ? window()->activeFocusItem() : nullptr;
    forceActiveFocus();
}

void ModalScope::_returnKeyboard()
{
    const QQuickItem *current = window() ? window()->activeFocusItem() : nullptr;
    // Focus that has moved to an unrelated item is left there. On an ancestor, or nowhere, it is
    // still to be returned.
    const bool hasGoneElsewhere = current && !hasActiveFocus() && !current->isAncestorOf(this);
    if (_previous && _previous->isVisible() && _previous->isEnabled() && !hasGoneElsewhere)
        _previous->forceActiveFocus();
}

bool ModalScope::_isInnermostAround(const QQuickItem *item) const
{
    for (; item; item = item->parentItem()) {
        if (const auto *scope = qobject_cast<const ModalScope *>(item); scope && scope->modal())
            return scope == this;
    }
    return false;
}

void ModalScope::_moveFocus(QQuickItem *from, bool isForward)
{
    // The chain runs through the whole window, so items outside are skipped, and the set ends the
    // search where the chain repeats.
    QSet<const QQuickItem *> passed;
    for (QQuickItem *item = from; item && !passed.contains(item); item = item->nextItemInFocusChain(isForward)) {
        if (item != from && isAncestorOf(item))
            return item->forceActiveFocus(isForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        passed.insert(item);
    }
}
