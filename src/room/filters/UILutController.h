#pragma once

#include "platform/engine/Component.h"
#include "ui/behaviour/Animator.h"

#include <QImage>

/// The bar of colour filters. A look tints the player's picture for everyone, until another is chosen.
class UILutController : public Component, public Published<UILutController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(QQuickItem, lutBar)
    ZIB_SCENE_OBJECT(Animator, lutSelection)
    /// While it is, the room's title and the buttons along the top give way.
    ZIB_PROPERTY(bool, isBarOpen, setIsBarOpen, false)
    /// The name of the button that carries the marker.
    ZIB_PROPERTY(QString, lutSelector, setLutSelector, "clear")
    /// The player without a filter when the bar opened, for the buttons to show their looks on.
    ZIB_PROPERTY(QImage, snapshot, setSnapshot)

public:
    using Component::Component;

    Q_INVOKABLE void enableLUTBar(bool isShow);
    /// "clear" removes the filter, and a name that no look has leaves it as it is.
    Q_INVOKABLE void onTapLUT(const QString &lut);
    void clearLUT();

private:
    void hidingLutBar();
};
