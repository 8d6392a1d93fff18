/*
 * Works out from the item tree what shows in a window and what a tap would hit. collect() flattens
 * the tree into painting order, where later means nearer the front; shown() filters that list, and
 * coverAt() walks it from the front. Rectangles are in scene coordinates, cut to the ancestors
 * that clip.
 */
#include "support/Items.h"

#include <QQuickWindow>

namespace {

constexpr double faintest = 0.02;

QRectF windowRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF({}, item->size()));
}

/// The visible items in the order they are painted, clear ones included: those still take taps.
void collect(QQuickItem *item, QList<QQuickItem *> &items)
{
    if (!item->isVisible())
        return;
    QList<QQuickItem *> children = item->childItems();
    // The sort is stable because siblings of equal z are painted in the order they were added.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    auto child = children.cbegin();
    // Children with a negative z are painted behind their parent: with children at -1, 0 and 1,
    // the order is -1, the parent, 0, 1.
    for (; child != children.cend() && (*child)->z() < 0; ++child)
        collect(*child, items);
    items.append(item);
    for (; child != children.cend(); ++child)
        collect(*child, items);
}

QRectF clippedRect(const QQuickItem *item)
{
    QRectF rect = windowRect(item);
    for (const QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            rect &= windowRect(ancestor);
    }
    return rect;
}

} // namespace

QRectF Items::shownRect(const QQuickItem *item)
{
    double opacity = 1;
    // Opacity multiplies down the tree, so an item at 0.1 in a parent at 0.1 comes to 0.01, which
    // is below the limit and gives an empty rectangle.
    for (const QQuickItem *link = item; link; link = link->parentItem())
        opacity *= link->opacity();
    return item->isVisible() && opacity >= faintest ? clippedRect(item) : QRectF();
}

QList<QQuickItem *> Items::shown(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collect(root, items);
    items.removeIf([](const QQuickItem *item) {
        const QRectF rect = shownRect(item);
        return rect.width() < 1 || rect.height() < 1;
    });
    return items;
}

bool Items::matches(const QQuickItem *item, const QString &path)
{
    QStringList names = path.split('/');
    if (item->objectName() != names.takeLast())
        return false;
    // The names need not be direct parents: "a/c" matches a c inside a b inside an a. Each name is
    // used up by the nearest ancestor that bears it, and the item matches once none is left.
    for (item = item->parentItem(); item && !names.isEmpty(); item = item->parentItem()) {
        if (item->objectName() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

QString Items::text(QQuickItem *item)
{
    // What a password field shows, not what it holds.
    for (const char *property : {"displayText", "text"}) {
        // An invalid value means that the item has no such property. One that exists but is empty
        // still ends the search.
        if (const QVariant value = item->property(property); value.isValid())
            return value.toString();
    }
    QStringList texts;
    // The list may include the item itself. That does not recurse for ever, since the items
    // isText() accepts have a text property and return above.
    for (QQuickItem *inner : shown(item)) {
        if (isText(inner) && !text(inner).isEmpty())
            texts.append(text(inner));
    }
    return texts.join('\n');
}

bool Items::isText(const QQuickItem *item)
{
    // Qt keeps these classes private, so they are told by name.
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool Items::takesTaps(const QQuickItem *item)
{
    // A Text asks for the mouse in case it holds a link, and lets every other tap through.
    if (!item->isEnabled() || item->inherits("QQuickText"))
        return false;
    // A MouseArea has an enabled property of its own, which isEnabled() does not reflect.
    if (item->inherits("QQuickMouseArea") && !item->property("enabled").toBool())
        return false;
    // A TapHandler is not an item but an object attached to one, so it is looked for among the
    // children.
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton)
        || std::ranges::any_of(item->children(), [](const QObject *child) {
               return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
           });
}

QQuickItem *Items::coverAt(QQuickItem *item, QPointF windowPoint)
{
    QList<QQuickItem *> items;
    collect(item->window()->contentItem(), items);
    // Goes from the front back to the item, so it must be in the list: visible, and inside its
    // window's content. Driver passes items from shown(), which are.
    for (auto above = items.crbegin(); *above != item; ++above) {
        if (takesTaps(*above) && clippedRect(*above).contains(windowPoint)
            && (*above)->contains((*above)->mapFromScene(windowPoint)))
            return item->isAncestorOf(*above) ? nullptr : *above;
    }
    return nullptr;
}

QString Items::path(const QQuickItem *item)
{
    // Ancestors without a name are left out, which matches() allows for, so the path can be used
    // to find the item again.
    QStringList names;
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join('/');
}
