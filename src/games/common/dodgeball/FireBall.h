#pragma once

#include "room/face/objects/FaceController.h"

#include <QQmlComponent>

/// Throws balls at this device's player. Each is aimed at where the face is at that moment, so it can be dodged.
class FireBall : public FaceObject, public Published<FireBall>
{
    Q_OBJECT
    QML_ELEMENT
    /// Makes a Ball.
    ZIB_SCENE_OBJECT(QQmlComponent, ballTemplate)
    ZIB_SCENE_OBJECT(FaceController, target)

public:
    using FaceObject::FaceObject;

    /// From "left", "right" or "center". Any other origin throws nothing.
    void fireBall(const QString &origin);
    Q_INVOKABLE void fireLeft() { fireBall("left"); }
    Q_INVOKABLE void fireRight() { fireBall("right"); }
    Q_INVOKABLE void fireCenter();
};
