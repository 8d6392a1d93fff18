#include "platform/face/tracker/Crop.h"

#include "platform/face/Warp.h"

#include <QtMath>

#include <array>
#include <vector>

namespace {

// The share of the picture that may be darker than its black, or brighter than its white: a glint, or a dark hole.
constexpr float outlying = 0.01f;
// A well-lit face spans more than half of the levels from black to white.
constexpr float wellLitSpan = 0.5f * 255;
// As much as a room at a twentieth of the light needs.
constexpr float mostGain = 20;
// A patch whose brightest reaches this is squeezed up against the white, as a pale face before a bright window is.
// Between the brightest of the patches that are gained in a dim room or a flat picture (at most 156) and of those in
// bright light or under a gamma that lifts the shadows (at least 236).
constexpr int nearWhite = 200;

// The darkest and brightest levels of the patch, of any channel, leaving out the outlying ones and what lies outside
// the picture. They are taken from the means of small blocks, so that a dim picture's noise does not pass for
// contrast.
std::pair<int, int> levelsOf(const QImage &patch, const QTransform &toPicture, const QRect &picture)
{
    constexpr int block = 4;
    std::array<int, 256> lows{}, highs{};
    int count = 0;
    for (int top = 0; top + block <= patch.height(); top += block) {
        for (int left = 0; left + block <= patch.width(); left += block) {
            if (!picture.contains(toPicture.map(QPointF(left + block / 2.0, top + block / 2.0)).toPoint()))
                continue;
            std::array<int, 3> sums{};
            for (int y = top; y < top + block; ++y) {
                for (const QRgb pixel :
                     std::span(reinterpret_cast<const QRgb *>(patch.constScanLine(y)) + left, block)) {
                    sums[0] += qRed(pixel);
                    sums[1] += qGreen(pixel);
                    sums[2] += qBlue(pixel);
                }
            }
            ++lows[size_t(std::ranges::min(sums) / (block * block))];
            ++highs[size_t(std::ranges::max(sums) / (block * block))];
            ++count;
        }
    }
    const int skipped = int(outlying * float(count));
    int darkest = 0, below = lows[0];
    while (darkest < 255 && below <= skipped)
        below += lows[size_t(++darkest)];
    int brightest = 255, above = highs[255];
    while (brightest > darkest && above <= skipped)
        above += highs[size_t(--brightest)];
    return {darkest, brightest};
}

// The level that a patch stretched by `gain` is stretched from. One squeezed into the dark is stretched from its black,
// lowered as much, so that a well-lit patch stays as it is. One squeezed against the white is stretched down from its
// white: stretched up from its black, the levels that are left of a pale face at the top would all be pushed past
// white, and the face would be lost.
float stretchedFrom(int darkest, int brightest, float gain)
{
    if (brightest >= nearWhite)
        return 255 - 255 / gain;
    return float(darkest) - float(darkest) / gain;
}

// Each value the mean of the 3 x 3 around it, along one axis and then the other.
void smooth(std::span<float> patch, int side)
{
    std::vector<float> copy(patch.begin(), patch.end());
    for (const auto &[along, across] : {std::pair(3, 3 * side), std::pair(3 * side, 3)}) {
        std::ranges::copy(patch, copy.begin());
        for (int line = 0; line < side; ++line) {
            for (int i = 1; i + 1 < side; ++i) {
                const size_t at = size_t(line) * size_t(across) + size_t(i) * size_t(along);
                for (size_t channel = 0; channel < 3; ++channel)
                    patch[at + channel]
                        = (copy[at + channel - along] + copy[at + channel] + copy[at + channel + along]) / 3;
            }
        }
    }
}

} // namespace

Crop Crop::around(const QList<QPointF> &points, const QLineF &level)
{
    const qreal angle = angleOf(level);
    const QRectF box = QTransform().rotate(-angle).map(QPolygonF(points)).boundingRect();
    return {QTransform().rotate(angle).map(box.center()), box.size(), angle};
}

qreal Crop::angleOf(const QLineF &line)
{
    return qRadiansToDegrees(std::atan2(line.dy(), line.dx()));
}

Crop Crop::squared(qreal factor) const
{
    const qreal side = qMax(size.width(), size.height()) * factor;
    return {centre, {side, side}, angle};
}

QPolygonF Crop::corners() const
{
    return fromPatch(1).map(QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

qreal Crop::distanceTo(const Crop &other) const
{
    const QPolygonF mine = corners();
    const QPolygonF theirs = other.corners();
    qreal farthest = 0;
    for (qsizetype i = 0; i < mine.size(); ++i)
        farthest = qMax(farthest, QLineF(mine[i], theirs[i]).length());
    return farthest / size.width();
}

QTransform Crop::fromPatch(int side) const
{
    return QTransform::fromTranslate(centre.x(), centre.y())
        .rotate(angle)
        .scale(size.width() / side, size.height() / side)
        .translate(-side / 2.0, -side / 2.0);
}

void Crop::sample(const CameraImage &image, int side, float black, std::span<float> patch) const
{
    QImage pixels(side, side, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    const QTransform toPatch = image.toUpright() * fromPatch(side).inverted();
    warpOnto(pixels, image.pixels.convertToFormat(QImage::Format_RGB32), toPatch);

    // A patch that spans less than a well-lit face is stretched to span as much, as the models were taught on
    // well-lit faces: a dim room or a flat camera then shows them the face a studio would, and so does a bright window
    // on a pale face. No more than so much, or a plain wall's noise would become a picture.
    const auto [darkest, brightest] = levelsOf(pixels, toPatch.inverted(), image.pixels.rect());
    const float gain = std::clamp(wellLitSpan / float(qMax(1, brightest - darkest)), 1.0f, mostGain);
    const float low = stretchedFrom(darkest, brightest, gain);
    const float step = (1 - black) / 255 * gain;
    float *out = patch.data();
    const auto level = [&](int value) { return qMin(1.0f, black + step * qMax(0.0f, float(value) - low)); };
    for (const QRgb pixel : std::span(reinterpret_cast<const QRgb *>(pixels.constBits()), size_t(side) * side)) {
        *out++ = level(qRed(pixel));
        *out++ = level(qGreen(pixel));
        *out++ = level(qBlue(pixel));
    }
    // The noise is gained as much. Averaged with its neighbours, a pixel shows a third of it.
    for (float passes = gain; passes > 2; passes /= 3)
        smooth(patch, side);
}
