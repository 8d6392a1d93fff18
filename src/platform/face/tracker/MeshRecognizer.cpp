#include "platform/face/tracker/MeshRecognizer.h"

#include "platform/face/tracker/Expressions.h"
#include "platform/face/tracker/HeadPose.h"

namespace {

constexpr float leastPresence = 0.5f;
constexpr qreal cropMargin = 1.5;
constexpr int mostAttempts = 3;

// Distances between crops (Crop::distanceTo).
constexpr qreal missedDistance = 0.1; // the landmarks are not to be trusted before a second look
// The detector's box is rough: on a face whose eyes squeeze shut in dim light it is a quarter smaller, higher and
// turned by 20 degrees from the mesh's, so a box is taken for the face followed by its centre and its size alone.
constexpr qreal sameFaceCentre = 0.3; ///< As a share of the followed crop's side
constexpr qreal sameFaceScale = 2;
// A face lost for no longer than this and found again where it was is the same person, whose rest is kept: in very dim
// light the landmarks lose a face that cries for up to 24 frames at a time, and nobody takes another's seat in front of
// the camera in two seconds.
constexpr int mostFramesLost = 60;
// Where the face is measured again on a frame that the camera's noise may have made, as shares of the crop: a few
// hundredths off, so that the face is framed about as well and the noise falls on other pixels of the patch. A straight
// face's open mouth of the noise's making came back no more than half open from any of these, a laugh's nearly whole.
constexpr std::array lookAgainShifts{QPointF(0.03, 0.03), QPointF(-0.03, 0.02), QPointF(0, -0.03)};
constexpr qreal lookAgainScale = 1.04;

} // namespace

MeshRecognizer::MeshRecognizer(const ModelPack &models)
    : _detector(models.detector())
    , _landmarkModel(models.mesh())
    , _canonical(CanonicalFace::parse(models.canonicalFace()))
{
}

std::optional<FrameData> MeshRecognizer::process(const CameraImage &image)
{
    if (image.pixels.isNull())
        return {};
    FrameData frame;
    frame.pictureSize = image.uprightSize();
    frame.topology = _canonical.topology;
    frame.hasActionUnits = computes(Feature::ActionUnits);
    if (maxFaces() < 1)
        return frame;

    // A still picture that stands in for the camera is measured once.
    const bool isNewKey = image.pixels.cacheKey() != std::exchange(_lastKey, image.pixels.cacheKey());
    const bool isTurned = image.toUpright() != std::exchange(_lastUpright, image.toUpright());
    if (isNewKey || isTurned)
        _track(image);
    frame.faces = {_face ? _describe(image) : Face()};
    return frame;
}

void MeshRecognizer::_track(const CameraImage &image)
{
    if (_face) {
        const Crop followed = _face->crop;
        _face = _measure(image, followed);
        if (!_face) {
            _lostCrop = followed;
            _framesLost = 0;
        }
    }
    // Whoever is found next may be someone else, with a face of their own at rest.
    if (!_face && _lostCrop && ++_framesLost > mostFramesLost) {
        _lostCrop.reset();
        _expressions.reset();
        _landmarkModel.forgetFace();
    }
    if (_face && !_isCheckDue())
        return;

    // The mesh can lock on to something like a spectacle lens. It lets go when the detector sees faces only elsewhere.
    const QList<Crop> found = _detector.detect(image, !_face);
    const auto isAt = [](const Crop &followed) {
        return [followed](const Crop &box) {
            const qreal side = followed.size.width();
            const qreal scale = box.squared(cropMargin).size.width() / side;
            return QLineF(box.centre, followed.centre).length() < sameFaceCentre * side && scale < sameFaceScale
                && scale > 1 / sameFaceScale;
        };
    };
    if (found.isEmpty() || (_face && std::ranges::any_of(found, isAt(_face->crop))))
        return;
    if (auto face = _measure(image, found.first().squared(cropMargin))) {
        const bool isSameFace = !_face && _lostCrop && isAt(*_lostCrop)(found.first());
        _face = std::move(face);
        _lostCrop.reset();
        _filter.reset();
        if (!isSameFace)
            _expressions.reset();
    }
}

std::optional<MeshRecognizer::Track> MeshRecognizer::_measure(const CameraImage &image, Crop crop)
{
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        const auto measurement = _landmarkModel.measure(image, crop);
        if (measurement.presence < leastPresence)
            break;
        const Crop next = boxAround(measurement.landmarks).squared(cropMargin);
        const qreal distance = next.distanceTo(crop);
        // The detector's box is rough, so a new face always gets a second look. The next frame is measured in the
        // crop that this one's landmarks give, however little it moved: kept where an expression left it, a crop a
        // few hundredths too small or too large shows the landmarks the next expression pulled towards that one, and a
        // cry just after a laugh, kept in the laugh's crop, read as the laugh for half a second.
        if (distance < missedDistance && (_face || attempt > 0))
            return Track{next, measurement};
        crop = next;
    }
    return {};
}

bool MeshRecognizer::_isCheckDue()
{
    const int interval = searchMode() == SearchMode::Good ? 10 : 30;
    _framesSinceCheck = (_framesSinceCheck + 1) % interval;
    return searchMode() != SearchMode::Fast && _framesSinceCheck == 0;
}

Face MeshRecognizer::_describe(const CameraImage &image)
{
    const Landmarks &landmarks = _filter.apply(_face->measurement.landmarks);
    const HeadPose head = HeadPose::fit(_canonical, landmarks, image.uprightSize());
    Face face{
        .presence = _face->measurement.presence,
        .rectangle = boxAround(landmarks).corners(),
        .landmarks = flattened(landmarks),
        .vertices = head.vertices,
        .pose = head.pose,
    };
    if (!computes(Feature::ActionUnits))
        return face;
    const auto lookAgain = [&] {
        QList<Face> looks;
        for (const QPointF shift : lookAgainShifts) {
            Crop moved = _face->crop;
            moved.centre += QPointF(shift.x() * moved.size.width(), shift.y() * moved.size.height());
            moved.size *= lookAgainScale;
            const Landmarks again = _landmarkModel.measureAgain(image, moved).landmarks;
            const HeadPose pose = HeadPose::fit(_canonical, again, image.uprightSize());
            looks.append({.presence = face.presence,
                          .landmarks = flattened(again),
                          .vertices = pose.vertices,
                          .pose = pose.pose});
        }
        return looks;
    };
    face.actionUnits = _expressions.read(face, image,
                                         {.noise = _face->measurement.noise,
                                          .isSettled = _face->measurement.isSettled,
                                          .isChanged = _face->measurement.isChanged},
                                         lookAgain);
    return face;
}
