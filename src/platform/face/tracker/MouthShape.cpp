#include "platform/face/tracker/MouthShape.h"

#include <QLineF>

namespace {

// Halfway through the lips, all round. Teeth are looked for inside, as the inner edge is sometimes taken to be closed
// over a mouth that shows them.
constexpr std::array lipsMiddle{76,  184, 74,  73,  72,  11, 302, 303, 304, 408,
                                306, 307, 320, 404, 315, 16, 85,  180, 90,  77};
// Bare skin that neither a beard nor a smile covers: the upper cheeks and the ridge of the nose.
constexpr std::array bareSkin{50, 280, 101, 330, 5, 195};
// The mouth is looked at in at most this many steps across, so that a near face costs no more than a far one.
constexpr qreal stepsAcross = 24;

float luminance(QRgb colour)
{
    return 0.299f * float(qRed(colour)) + 0.587f * float(qGreen(colour)) + 0.114f * float(qBlue(colour));
}

// Teeth are paler than the skin around them, in any light, and nearly grey.
float teethShown(const Face &face, const CameraImage &image)
{
    const QTransform toPixels = image.toUpright().inverted();
    const QRect inside = image.pixels.rect();
    const auto colourAt = [&](QPointF upright) -> std::optional<QRgb> {
        const QPoint at = toPixels.map(upright).toPoint();
        return inside.contains(at) ? std::optional(image.pixels.pixel(at)) : std::nullopt;
    };

    float skin = 0;
    int skinSamples = 0;
    for (const int vertex : bareSkin) {
        if (const auto colour = colourAt(face.landmarks[vertex])) {
            skin += luminance(*colour);
            ++skinSamples;
        }
    }
    if (skinSamples == 0)
        return 0;
    skin /= float(skinSamples);

    QPolygonF mouth;
    for (const int vertex : lipsMiddle)
        mouth.append(face.landmarks[vertex]);
    const QRectF box = mouth.boundingRect();
    const qreal step = qMax(1.0, box.width() / stepsAcross);
    int teeth = 0;
    for (qreal y = box.top() + step / 2; y < box.bottom(); y += step) {
        for (qreal x = box.left() + step / 2; x < box.right(); x += step) {
            const auto colour = mouth.containsPoint({x, y}, Qt::OddEvenFill) ? colourAt({x, y}) : std::nullopt;
            if (!colour)
                continue;
            const int brightest = qMax(qRed(*colour), qMax(qGreen(*colour), qBlue(*colour)));
            const int darkest = qMin(qRed(*colour), qMin(qGreen(*colour), qBlue(*colour)));
            teeth += luminance(*colour) > 0.85f * skin && float(brightest - darkest) < 0.35f * float(brightest);
        }
    }
    const qreal eyes
        = QLineF(face.landmarks[FaceVertex::LeftEyeCorner], face.landmarks[FaceVertex::RightEyeCorner]).length();
    return eyes > 0 ? float(teeth * step * step / (eyes * eyes)) : 0;
}

} // namespace

MouthShape MouthShape::of(const Face &face, const CameraImage &image)
{
    using namespace FaceVertex;
    const QList<QVector3D> &vertices = face.vertices;
    const auto distance = [&](int from, int to) { return vertices[from].distanceToPoint(vertices[to]); };
    const float eyes = distance(LeftEyeCorner, RightEyeCorner);
    // The middle of both lips, outer and inner edges, which a smile leaves where it is and lifts the corners from.
    const float middle
        = (vertices[UpperLipTop].y() + vertices[UpperLip].y() + vertices[LowerLip].y() + vertices[LowerLipBottom].y())
        / 4;
    const float eyesY = (vertices[LeftEyeCorner].y() + vertices[RightEyeCorner].y()) / 2;
    return {
        .gap = distance(UpperLip, LowerLip) / eyes,
        .width = distance(LeftMouthCorner, RightMouthCorner) / eyes,
        .lift = {(vertices[LeftMouthCorner].y() - middle) / eyes, (vertices[RightMouthCorner].y() - middle) / eyes},
        .height = {(vertices[LeftMouthCorner].y() - eyesY) / eyes, (vertices[RightMouthCorner].y() - eyesY) / eyes},
        .cheeks = -(distance(LeftMouthCorner, LeftEyeCorner) + distance(RightMouthCorner, RightEyeCorner)) / 2 / eyes,
        .teeth = teethShown(face, image),
    };
}
