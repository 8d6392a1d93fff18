#pragma once

#include <QQuickItem>

/// What a player can see and reach of a scene's items.
namespace Items {

/// The part of the item that is on screen, in the window's coordinates. Empty when it is hidden, clear or clipped away.
QRectF shownRect(const QQuickItem *item);

/// All that shows of the item and its descendants, back to front.
QList<QQuickItem *> shown(QQuickItem *root);

/// Whether a path such as "4711/addFriendButton" names the item: its objectName last, some of its ancestors' before.
bool matches(const QQuickItem *item, const QString &path);

/// The item's own text or, when it has none, the texts that show inside it.
QString text(QQuickItem *item);

bool isText(const QQuickItem *item);
bool takesTaps(const QQuickItem *item);

/// The item that lies over this point of the given one and would take a tap there; null when none does.
QQuickItem *coverAt(QQuickItem *item, QPointF windowPoint);

/// The names from the scene down to the item, as a path.
QString path(const QQuickItem *item);

} // namespace Items
