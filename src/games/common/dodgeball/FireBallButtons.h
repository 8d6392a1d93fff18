#pragma once

#include "games/common/dodgeball/UIDodgeballController.h"
#include "ui/behaviour/TapLock.h"

/// What the three buttons on one player do. They share a lock of half a second.
class FireBallButtons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The player whom they lie over.
    ZIB_PROPERTY(QString, uid, setUid)
    /// The game of the scene, which is made before its slots.
    Q_PROPERTY(UIDodgeballController *game READ game CONSTANT)

public:
    using QObject::QObject;

    UIDodgeballController *game() const { return UIDodgeballController::instance(); }

    Q_INVOKABLE void onTapLeftFire() { _fire("left"); }
    Q_INVOKABLE void onTapRightFire() { _fire("right"); }
    Q_INVOKABLE void ontapCenterFire() { _fire("center"); }

Q_SIGNALS:
    void fired();

private:
    void _fire(const QString &origin)
    {
        if (!_cooldown.tryLock(0.5))
            return;
        UIDodgeballController::instance()->sendEventFireBall(uid(), origin);
        Q_EMIT fired();
    }

    TapLock _cooldown;
};
