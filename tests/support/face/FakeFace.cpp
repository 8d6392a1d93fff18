/*
 * Makes face tracking follow a script: the recognizer ignores the pixels and builds its faces from
 * the public fields of the FakeFace that created it. It reads them through a reference at each
 * image, so the FakeFace must outlive its recognizers.
 */
#include "support/face/FakeFace.h"

#include "platform/face/Lens.h"
#include "support/face/DrawnFaces.h"

#include <numbers>

namespace {

constexpr QVector3D noseTip{0, -0.5f, 7.6f};

// The named vertices are where a real face has them, and all others on its outline.
QList<QVector3D> makeVertices()
{
    using namespace FaceVertex;
    QList<QVector3D> vertices;
    for (int i = 0; i < Count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(Count);
        vertices.append({7.3f * std::cos(angle), 9.7f * std::sin(angle) - 0.6f, 0});
    }
    vertices[NoseTip] = noseTip;
    vertices[UnderNose] = {0, -2.1f, 6.1f};
    vertices[BetweenEyes] = {0, 3.3f, 5.2f};
    vertices[Forehead] = {0, 8.3f, 4.5f};
    vertices[UpperLip] = {0, -4, 5.2f};
    vertices[LowerLip] = {0, -4.5f, 5.4f};
    vertices[Chin] = {0, -9.4f, 4.3f};
    return vertices;
}

} // namespace

class FakeFace::ScriptedRecognizer : public Recognizer
{
public:
    explicit ScriptedRecognizer(FakeFace &script)
        : _script(script)
    {
    }

    std::optional<FrameData> process(const CameraImage &image) override
    {
        ++_script.imageCount;
        Face face;
        if (_script.isPresent) {
            face = {.presence = 1, .vertices = _vertices, .actionUnits = _script.units};
            // A vertex is turned about the head's origin first and then moved, which is also how
            // moveNoseTo() works out where the nose is.
            face.pose.translate(_script.position);
            face.pose.rotate(_script.rotation);
        }
        // With isPresent off, the list still has `count` entries, but each is a default Face.
        return FrameData{
            .pictureSize = image.uprightSize(),
            .faces = QList<Face>(_script.count, face),
            .hasActionUnits = computes(Feature::ActionUnits),
        };
    }

private:
    FakeFace &_script;
    QList<QVector3D> _vertices = makeVertices();
};

// Units other than these three keep their values, even through relax().
void FakeFace::show(float smileLeft, float smileRight, float jawOpen)
{
    units[ActionUnit::SmileLeft] = smileLeft;
    units[ActionUnit::SmileRight] = smileRight;
    units[ActionUnit::JawOpen] = jawOpen;
}

void FakeFace::moveNoseTo(QPointF pixel)
{
    const QVector3D nose = position + rotation * noseTip;
    const QPointF fromCentre = pixel - QRectF({}, DrawnFaces::size).center();
    // A pixel is worth more the further away the nose is: at first its depth is 50 - 7.6 = 42.4,
    // so one pixel is 42.4 / focal length. The y is negated below because pixels count downwards.
    // Depth stays as it is, and a later change of rotation or position takes the nose off the
    // pixel again.
    const QPointF wanted = fromCentre * -nose.z() / Lens::focalLength(DrawnFaces::size);
    position += QVector3D(float(wanted.x()) - nose.x(), float(-wanted.y()) - nose.y(), 0);
}

std::unique_ptr<Recognizer> FakeFace::createRecognizer(const QString &, QString &)
{
    return std::make_unique<ScriptedRecognizer>(*this);
}
