/*
 * Turns the tree of face objects into a flat list in painting order. Each object enters a shared
 * list when constructed and leaves it when destroyed; shown() starts from those with no face
 * object above them, and _place() descends from there, combining matrix, opacity and wearer flag
 * with the parent's. Nothing is cached, so every call reflects the properties and tracking of that
 * moment.
 */
#include "room/face/objects/FaceObject.h"

#include "room/face/FacePicture.h"

namespace {

QList<FaceObject *> everyObject;

// Looks through such things as an Instantiator.
void collectChildren(const QObject *owner, QList<FaceObject *> &found)
{
    // The descent stops at the first face object on each branch, since what lies below belongs to
    // that object's own childObjects().
    for (QObject *child : owner->children()) {
        if (auto *object = qobject_cast<FaceObject *>(child))
            found.append(object);
        else
            collectChildren(child, found);
    }
}

} // namespace

FaceObject::FaceObject(QObject *parent)
    : Component(parent)
{
    everyObject.append(this);
}

FaceObject::~FaceObject()
{
    everyObject.removeOne(this);
}

QList<FaceObject::Placement> FaceObject::shown()
{
    QList<FaceObject *> roots = everyObject;
    roots.removeIf([](const FaceObject *object) { return object->parentObject(); });
    QList<Placement> placements;
    _place(roots, {}, placements);
    return placements;
}

FaceObject *FaceObject::parentObject() const
{
    for (QObject *owner = parent(); owner; owner = owner->parent()) {
        if (auto *object = qobject_cast<FaceObject *>(owner))
            return object;
    }
    return nullptr;
}

QList<FaceObject *> FaceObject::childObjects() const
{
    QList<FaceObject *> found;
    collectChildren(this, found);
    return found;
}

std::optional<QPointF> FaceObject::positionInPicture() const
{
    const QList<Placement> placements = shown();
    const auto mine = std::ranges::find(placements, this, &Placement::object);
    if (mine == placements.end() || !FacePicture::instance())
        return {};
    const QMatrix4x4 projection = FacePicture::instance()->camera.projection() * mine->toCamera;
    return Lens::toPixels(projection.map(QVector3D()), FacePicture::size);
}

void FaceObject::_place(const QList<FaceObject *> &siblings, const Placement &parent, QList<Placement> &placements)
{
    QList<std::pair<FaceObject *, QMatrix4x4>> showing;
    for (FaceObject *object : siblings) {
        if (const auto toParent = object->_toParent())
            showing.append({object, *toParent});
    }
    // The key is the z translation in the parent's space, tracking included, so -3 is painted
    // before 0 and 0 before 2. The sort has to be stable to keep equal z in declaration order.
    std::ranges::stable_sort(showing, {}, [](const auto &entry) { return entry.second(2, 3); });

    for (const auto &[object, toParent] : showing) {
        const Placement placement{object, parent.toCamera * toParent, parent.opacity * object->_opacity,
                                  parent.isHiddenFromWearer || object->_hiddenFromWearer};
        // Appended before the recursion, which puts a parent beneath its children. Objects without
        // a matrix never get here, so their whole subtree is left out.
        placements.append(placement);
        _place(object->childObjects(), placement, placements);
    }
}

std::optional<QMatrix4x4> FaceObject::_toParent() const
{
    std::optional<QMatrix4x4> matrix = trackedPose();
    if (!matrix || !_visible || _scale == 0 || isRetired())
        return {};
    // Each call multiplies from the right, so a point is scaled first, then tilted, turned,
    // rotated and moved last. The object's own scale therefore doesn't alter its position. With y
    // up, the axis of -1 makes positive angles clockwise.
    matrix->translate(QVector3D(_x, _y, _z));
    matrix->rotate(float(_rotation), 0, 0, -1);
    matrix->rotate(float(_turn), 0, 1, 0);
    matrix->rotate(float(_tilt), 1, 0, 0);
    matrix->scale(float(_scale));
    return matrix;
}
