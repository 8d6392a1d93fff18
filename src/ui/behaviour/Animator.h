#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// An item that a controller shows, hides and animates. An animation is a QML state, played by name:
///
///     Animated {
///         id: banner
///         transitions: Transition { to: "scaleIn"; NumberAnimation { target: banner; property: "scale"; from: 0; to: 1
///         } } states: State { name: "scaleIn" }
///     }
///
/// A state need not be declared to be played, so a scene may just as well bind to `state` or handle `played`.
/// QML knows the type as `Animated`, because Qt Quick has an `Animator` of its own.
class Animator : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Animated)

public:
    using QQuickItem::QQuickItem;

    /// Enters the state; one that is already playing is left alone.
    Q_INVOKABLE void play(const QString &name);
    /// Plays the state from its first frame, even if it is the current one.
    Q_INVOKABLE void restart(const QString &name);

    Q_INVOKABLE void show() { setVisible(true); }
    Q_INVOKABLE void hide() { setVisible(false); }

Q_SIGNALS:
    /// A state has begun, or begun again.
    void played(const QString &name);
};
