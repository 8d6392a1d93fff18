#include "platform/face/tracker/MouthShape.h"

#include "platform/face/tracker/Crop.h"

#include <QLineF>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Halfway through the lips, all round. Teeth are looked for inside, as the inner edge is sometimes taken to be closed
// over a mouth that shows them.
constexpr std::array lipsMiddle{76,  184, 74,  73,  72,  11, 302, 303, 304, 408,
                                306, 307, 320, 404, 315, 16, 85,  180, 90,  77};
// Bare skin that neither a beard nor a smile covers: the upper cheeks and the ridge of the nose.
constexpr std::array bareSkin{50, 280, 101, 330, 5, 195};
// The mouth is looked at in at most this many steps across, so that a near face costs no more than a far one.
constexpr qreal stepsAcross = 24;
// A tooth is less red than the skin by at least this much. Pale lips pressed together, as in a cry, are less red too,
// though not as much.
constexpr float lessRed = 1.1f;
// Or a tooth is no redder than the skin, and lighter by this much of the skin's light than the darkest of the mouth
// above it and below it: a band of teeth between the lips, or between a lip and the dark of the mouth, however little
// bluer than the skin the teeth are. Pale lips pressed together are darker only below the upper lip and above the
// lower one. At twice this, half of the smiles that it lets be seen are missed again; at half of it, no more are seen,
// and straight mouths in a flat, noisy picture read a little more.
constexpr float bandContrast = 0.05f;
// A lamp that takes the skin's red to the camera's white leaves the skin reading bluer than it is, by however far past
// white the red would have gone, and teeth in the shade of the mouth, whose own red is not clipped, redder than it: the
// band alone then tells the teeth. Through a camera's noise of 6 levels a skin clipped reads 252 to 253, and one short
// of white at most 244 (a pale skin's brightest frame in even light).
constexpr float clippedRed = 248;
// The lines of the lips from corner to corner: each lip lies between its outer line and its inner one, and the mouth's
// opening between the two inner ones.
constexpr std::array upperOuter{61, 185, 40, 39, 37, 0, 267, 269, 270, 409, 291};
constexpr std::array upperInner{78, 191, 80, 81, 82, 13, 312, 311, 310, 415, 308};
constexpr std::array lowerInner{78, 95, 88, 178, 87, 14, 317, 402, 318, 324, 308};
constexpr std::array lowerOuter{61, 146, 91, 181, 84, 17, 314, 405, 321, 375, 291};
// Teeth show only where the lips part, across a run of this many columns, by at least this share of the lips' own
// thickness there. A pale lower lip passes for teeth by its colour and its light, but it lies along a closed mouth:
// out of gained noise, no straight face whose lip reads as teeth parts its lips by more than 0.024 of it, while the
// landmarks of a laugh drawn over its teeth part them by 0.04 at the least, and this lies as many times above the one
// as below the other. Through gained noise the landmarks draw a straight mouth open and a laughing one closed on many
// frames, so there the lips' parting tells nothing and is not asked.
constexpr float partedShare = 0.031f;
constexpr int partedColumns = 3;

struct Sample
{
    float light;
    float blueness;
};

float luminance(QRgb colour)
{
    return 0.299f * float(qRed(colour)) + 0.587f * float(qGreen(colour)) + 0.114f * float(qBlue(colour));
}

// How much bluer than red, which a lamp's colour scales alike for every surface it lights.
float blueness(float red, float blue)
{
    return blue / qMax(red, 1.0f);
}

// Whether the sample at `at` is lighter by `contrast` than the darkest of the column above it and below it.
bool isBand(const QList<Sample> &column, qsizetype at, float contrast)
{
    const auto darkest
        = [](const QList<Sample> &samples) { return std::ranges::min(samples, {}, &Sample::light).light; };
    const float light = column[at].light;
    return at > 0 && at + 1 < column.size() && light - darkest(column.first(at)) > contrast
        && light - darkest(column.sliced(at + 1)) > contrast;
}

// Where the line through `vertices` crosses the column at `x`, if it does.
template<size_t N>
std::optional<qreal> heightAt(const std::array<int, N> &vertices, const QList<QPointF> &landmarks, qreal x)
{
    for (size_t i = 0; i + 1 < N; ++i) {
        const QPointF from = landmarks[vertices[i]], to = landmarks[vertices[i + 1]];
        if (from.x() != to.x() && x >= qMin(from.x(), to.x()) && x <= qMax(from.x(), to.x()))
            return from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x());
    }
    return std::nullopt;
}

// Whether the lips part in `partedColumns` adjacent columns of those from `first` on, `step` apart.
bool isParted(const QList<QPointF> &landmarks, qreal first, qreal last, qreal step)
{
    int run = 0;
    for (qreal x = first; x < last && run < partedColumns; x += step) {
        const auto top = heightAt(upperOuter, landmarks, x), upper = heightAt(upperInner, landmarks, x);
        const auto lower = heightAt(lowerInner, landmarks, x), bottom = heightAt(lowerOuter, landmarks, x);
        const bool isOpen = top && upper && lower && bottom && *lower - *upper >= partedShare * (*bottom - *top);
        run = isOpen ? run + 1 : 0;
    }
    return run >= partedColumns;
}

// Teeth are paler than the skin around them, and less red than it: both against the same face in the same light, so
// that neither a dim room nor a warm lamp, nor the skin's own shade, moves the line between them.
float teethShown(const Face &face, const CameraImage &image, float noise)
{
    const QTransform toPixels = image.toUpright().inverted();
    const QRect inside = image.pixels.rect();
    const auto colourAt = [&](QPointF upright) -> std::optional<QRgb> {
        // The pixel that the point falls in, so that a point mirrored falls in the pixel mirrored.
        const QPointF exact = toPixels.map(upright);
        const QPoint at(int(std::floor(exact.x())), int(std::floor(exact.y())));
        return inside.contains(at) ? std::optional(image.pixels.pixel(at)) : std::nullopt;
    };

    float skin = 0, skinRed = 0, skinBlue = 0;
    int skinSamples = 0;
    for (const int vertex : bareSkin) {
        if (const auto colour = colourAt(face.landmarks[vertex])) {
            skin += luminance(*colour);
            skinRed += float(qRed(*colour));
            skinBlue += float(qBlue(*colour));
            ++skinSamples;
        }
    }
    if (skinSamples == 0)
        return 0;
    skin /= float(skinSamples);
    const float skinBlueness = blueness(skinRed, skinBlue);
    const bool isSkinRedClipped = skinRed / float(skinSamples) >= clippedRed;

    QPolygonF mouth;
    for (const int vertex : lipsMiddle)
        mouth.append(face.landmarks[vertex]);
    const QRectF box = mouth.boundingRect();
    const qreal step = qMax(1.0, box.width() / stepsAcross);
    // Laid out from the middle of the mouth, so that a picture mirrored is looked at in the same places, mirrored.
    const auto firstOf
        = [&](qreal from, qreal to) { return (from + to) / 2 - std::floor((to - from) / 2 / step) * step; };
    if (noise <= Crop::noisyLevels && !isParted(face.landmarks, firstOf(box.left(), box.right()), box.right(), step))
        return 0;
    // The samples in columns, top to bottom, so that each can be seen against those above and below it.
    QMap<int, QList<Sample>> columns;
    for (qreal y = firstOf(box.top(), box.bottom()); y < box.bottom(); y += step) {
        int column = 0;
        for (qreal x = firstOf(box.left(), box.right()); x < box.right(); x += step, ++column) {
            if (const auto colour = mouth.containsPoint({x, y}, Qt::OddEvenFill) ? colourAt({x, y}) : std::nullopt)
                columns[column].append({luminance(*colour), blueness(float(qRed(*colour)), float(qBlue(*colour)))});
        }
    }
    int teeth = 0;
    for (const QList<Sample> &column : std::as_const(columns)) {
        for (qsizetype at = 0; at < column.size(); ++at) {
            const Sample &sample = column[at];
            teeth += sample.light > 0.85f * skin
                && (sample.blueness > lessRed * skinBlueness
                    || ((isSkinRedClipped || sample.blueness >= skinBlueness)
                        && isBand(column, at, bandContrast * skin)));
        }
    }
    const qreal eyes
        = QLineF(face.landmarks[FaceVertex::LeftEyeCorner], face.landmarks[FaceVertex::RightEyeCorner]).length();
    return eyes > 0 ? float(teeth * step * step / (eyes * eyes)) : 0;
}

} // namespace

MouthShape MouthShape::of(const Face &face, const CameraImage &image, float noise)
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
        .teeth = teethShown(face, image, noise),
    };
}
