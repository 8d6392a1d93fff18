#pragma once

#include "room/face/objects/FaceSprite.h"

/// A ball in flight, in the face picture. It hits nothing: ducking is its own reward.
///
/// It flies down a court whose z runs from 0, just in front of the camera, to -1000 at the point that it was aimed at.
/// The court's x grows to the left of the picture.
class Ball : public FaceSprite
{
    Q_OBJECT
    QML_ELEMENT
    /// It is out of bounds, and has a second left.
    ZIB_PROPERTY(bool, isLeaving, setIsLeaving)

public:
    using FaceSprite::FaceSprite;

    /// `from` is on the court, and `target` in the camera's space.
    void launch(QVector3D from, QVector3D target);
    void destroyMe() { deleteLater(); }

protected:
    void update() override;

private:
    QVector3D _from;
    QVector3D _target;
    double _launchTime = 0;
};
