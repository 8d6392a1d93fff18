#pragma once

#include "platform/engine/Component.h"
#include "room/face/objects/FaceProjection.h"

#include <QQmlListProperty>

class QPainter;

/// Something in the face picture, or a group of such things. Declaring one anywhere in a scene is all it takes.
///
/// Lengths are centimetres, with x to the right of the picture, y up and z towards the viewer. An object is placed in
/// the space of the one that owns it. Under a FaceController that is the head's:
///
///     nose tip (0, -0.5, 7.6)    eyes (±3.2, 2.6, 3.8)    mouth (0, -4.3, 5.3)    chin (0, -9.4, 4.3)
///     forehead (0, 8.3, 4.5)     ears (±7.7, 0.7, -2.4)   top of the hair (0, 13, 0)
///
/// With no owner it is the camera's: the camera is at the origin and a head about 50 away, at z = -50.
///
/// An object is painted before its children, and they in the order of their z, then of their declaration.
class FaceObject : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> data READ data)
    Q_CLASSINFO("DefaultProperty", "data")
    ZIB_PROPERTY(bool, visible, setVisible, true)
    /// Only the other players see it.
    ZIB_PROPERTY(bool, hiddenFromWearer, setHiddenFromWearer, false)
    ZIB_PROPERTY(qreal, opacity, setOpacity, 1)
    ZIB_PROPERTY(qreal, x, setX, 0)
    ZIB_PROPERTY(qreal, y, setY, 0)
    ZIB_PROPERTY(qreal, z, setZ, 0)
    ZIB_PROPERTY(qreal, scale, setScale, 1)
    /// Degrees: clockwise in the picture; about the upright axis; about the level one.
    ZIB_PROPERTY(qreal, rotation, setRotation, 0)
    ZIB_PROPERTY(qreal, turn, setTurn, 0)
    ZIB_PROPERTY(qreal, tilt, setTilt, 0)

public:
    struct Placement
    {
        FaceObject *object = nullptr;
        QMatrix4x4 toCamera;
        qreal opacity = 1;
        bool isHiddenFromWearer = false;
    };

    explicit FaceObject(QObject *parent = nullptr);
    ~FaceObject() override;

    /// All objects that show, in the order of painting.
    static QList<Placement> shown();

    QQmlListProperty<QObject> data() { return {this, &_data}; }
    FaceObject *parentObject() const;
    virtual QList<FaceObject *> childObjects() const;

    /// Where its origin is in the face picture, in pixels. None while it does not show.
    std::optional<QPointF> positionInPicture() const;

    /// The painter works in the picture's pixels. For something flat, FaceSheet is the easier base.
    virtual void paint(QPainter &, const FaceProjection &) {}
    /// Whether paint() reads FaceProjection::cameraPicture, which is made only for those that do.
    virtual bool readsCameraPicture() const { return false; }

protected:
    /// What tracking adds to the object's own position. None hides it and its children.
    virtual std::optional<QMatrix4x4> trackedPose() const { return QMatrix4x4(); }

private:
    static void _place(const QList<FaceObject *> &siblings, const Placement &parent, QList<Placement> &placements);
    std::optional<QMatrix4x4> _toParent() const;

    QList<QObject *> _data;
};
