#include "platform/face/tracker/Crop.h"

#include "platform/face/Warp.h"
#include "platform/face/tracker/ClippedSkin.h"
#include "platform/face/tracker/CropHistory.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace {

// The share of the picture that may be darker than its black, or brighter than its white: a glint, or a dark hole.
constexpr float outlying = 0.01f;
// A well-lit face spans more than half of the levels from black to white.
constexpr float wellLitSpan = 0.5f * 255;
// A patch whose brightest reaches this is squeezed up against the white, as a pale face before a bright window is.
// Between the brightest of the patches that are gained in a dim room or a flat picture (at most 156) and of those in
// bright light or under a gamma that lifts the shadows (at least 236).
constexpr int nearWhite = 200;
// A level this near white is clipped: the camera's noise on a level it clipped spreads it down so far.
constexpr int clippedLevel = 245;
// Clipped skin darkened more than so many times over is seen as noisy. Measured frame by frame in bright light, the
// faces darkened so show no more noise than the clean ones (at most 6.3), but read unsmoothed and undoubted some of
// their smiles lose a third of their frames.
constexpr float coarseDarkening = 2;
// Of the middle of a clipped face, the share darker than its lightest features: the eyes, brows, nostrils and the line
// of the mouth lie under it, the lips about it.
constexpr float featureShare = 0.08f;
// How much more the levels next to white are spread in a face whose features the light took almost to white, as a pale
// skin's lips in a white light: enough to show them as far from the skin as another face's are, while spread further
// the camera's noise on the skin breaks them up again.
constexpr float whitedOutSpread = 8;
// Enough 3 x 3 passes to leave a gained camera's colour noise below what the models notice.
constexpr int colourPasses = 4;
// A patch gained more than this spans so few levels that what of the noise changes from frame to frame moves the
// landmarks, and only such a patch is averaged over frames. Measured frame by frame, a face in a dim room is gained 3.8
// to 4.7, and there, unaveraged, the camera's noise closes a brown face's laugh under the line on most of its frames; a
// face in a lit room or under a lamp is gained 1, and in a flat picture 1.2 to 3.2.
constexpr float veryDimGain = 3;
// A patch already averaged stays averaged while it is gained more than this, and so does one whose average has just
// started afresh: faces in a room at a fifth of its light are gained 2.7 to 3.5, and each time one fell under the line,
// its average started afresh, and the frames after it taught its rest nothing.
constexpr float stillDimGain = 2;
// Light and shade that differ from a neighbour's by more than so many times the noise are an edge, kept sharp.
constexpr float edgeOverNoise = 2;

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

struct Clipping
{
    float share; ///< Of the middle of the patch, where the face is, clipped to white in every channel
    float skinShare; ///< Of the middle, clipped to white in two channels at least
    int darkest; ///< The darkest of the middle in each pixel's least clipped channel, leaving out the outlying
    int depth; ///< How far below white the middle's lightest features lie in that channel
};

Clipping clippingOf(const QImage &patch)
{
    const int side = patch.width();
    std::array<int, 256> leasts{}, middles{};
    int count = 0;
    for (int y = side / 4; y < 3 * side / 4; ++y) {
        for (const QRgb pixel :
             std::span(reinterpret_cast<const QRgb *>(patch.constScanLine(y)) + side / 4, side / 2)) {
            const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
            ++leasts[size_t(qMin(qMin(red, green), blue))];
            ++middles[size_t(qMax(qMin(red, green), qMin(qMax(red, green), blue)))];
            ++count;
        }
    }
    const int clipped = std::accumulate(leasts.begin() + clippedLevel, leasts.end(), 0);
    const int clippedSkin = std::accumulate(middles.begin() + clippedLevel, middles.end(), 0);
    const auto levelUnder = [&](float share) {
        int level = 0;
        for (int below = leasts[0]; level < 255 && below <= int(share * float(count));)
            below += leasts[size_t(++level)];
        return level;
    };
    const float whole = float(qMax(1, count));
    return {float(clipped) / whole, float(clippedSkin) / whole, levelUnder(outlying), 255 - levelUnder(featureShare)};
}

// A tinted light that clips a skin in two channels leaves it short of white in the third, as a warm light leaves its
// blue: each channel is gained until the skin's middle level in it is white, so that the face is clipped as a white
// light of the same strength would clip it, and is then darkened the same way. Returns the most that a channel's noise
// is gained.
float whitened(QImage &patch)
{
    const int side = patch.width();
    std::array<std::array<int, 256>, 3> levels{};
    int count = 0;
    for (int y = side / 4; y < 3 * side / 4; ++y) {
        for (const QRgb pixel :
             std::span(reinterpret_cast<const QRgb *>(patch.constScanLine(y)) + side / 4, side / 2)) {
            ++levels[0][size_t(qRed(pixel))];
            ++levels[1][size_t(qGreen(pixel))];
            ++levels[2][size_t(qBlue(pixel))];
            ++count;
        }
    }
    std::array<float, 3> gains{};
    for (size_t channel = 0; channel < 3; ++channel) {
        int middle = 0;
        for (int below = levels[channel][0]; middle < 255 && 2 * below < count;)
            below += levels[channel][size_t(++middle)];
        gains[channel] = middle >= clippedLevel ? 1 : 255 / float(qMax(1, middle));
    }
    if (std::ranges::max(gains) == 1)
        return 1;
    for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(patch.bits()), size_t(patch.sizeInBytes()) / 4)) {
        const auto gained
            = [&](int value, size_t channel) { return qMin(255, int(std::round(float(value) * gains[channel]))); };
        pixel = qRgb(gained(qRed(pixel), 0), gained(qGreen(pixel), 1), gained(qBlue(pixel), 2));
    }
    return std::ranges::max(gains);
}

// A face whose skin the camera clipped to white keeps the rest of its light in each pixel's least clipped channel: the
// lips read barely yellow, pale in two channels and not in the third, against the white. Each channel is darkened by as
// much as that channel lacks of white, all of it stretched down from white to the span that the least clipped channel
// holds in the face: the lips and the edges of the mouth show against the skin as in a softer light,
// their colours keep their differences, and a glare on the lens, which lifts every level towards white, takes none of
// it away. Given a `spread` over 1, the levels next to white are spread that many times more, and those further down
// less and less, so that the face's darkest stays where it was. Returns how much the camera's noise is gained.
float darkenByLeastClipped(QImage &patch, int darkest, float spread)
{
    const float span = float(qMax(1, 255 - darkest));
    const float stretch = 255 / span;
    std::array<float, 256> spreadLacking{};
    for (size_t level = 0; level < spreadLacking.size(); ++level) {
        const float share = qMin(1.0f, float(level) / span);
        spreadLacking[level] = spread > 1 ? span * (1 - std::pow(1 - share, spread)) : float(level);
    }
    for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(patch.bits()), size_t(patch.sizeInBytes()) / 4)) {
        const float lacking = spreadLacking[size_t(255 - qMin(qMin(qRed(pixel), qGreen(pixel)), qBlue(pixel)))];
        const auto darkened = [&](int value) {
            const float below = float(255 - value);
            return qMax(0, int(std::round(float(value) - ((stretch - 1) * below + stretch * lacking))));
        };
        pixel = qRgb(darkened(qRed(pixel)), darkened(qGreen(pixel)), darkened(qBlue(pixel)));
    }
    return 2 * stretch;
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

// The spread of the camera's noise in a grey plane, from how much neighbours differ: the median difference, which
// the face's few edges hardly move. Pairs both at black, off the picture or clipped, show no noise and are left out.
float noiseOf(std::span<const float> grey, int side, float black)
{
    std::vector<float> steps;
    steps.reserve(grey.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x + 1 < side; ++x) {
            const size_t at = size_t(y) * size_t(side) + size_t(x);
            if (grey[at] > black || grey[at + 1] > black)
                steps.push_back(std::abs(grey[at + 1] - grey[at]));
        }
    }
    if (steps.empty())
        return 0;
    const auto middle = steps.begin() + std::ptrdiff_t(steps.size() / 2);
    std::ranges::nth_element(steps, middle);
    // The difference of two draws spreads sqrt(2) times as far, and a normal spread's median is 0.6745 of it.
    return *middle / (0.6745f * std::numbers::sqrt2_v<float>);
}

// The spread of the camera's noise in a patch, in levels: the middle of its channels', each measured alone as noiseOf
// measures a plane. Each channel draws noise of its own, which their grey would average down while keeping the skin's
// grain, the same in all three, and a tint gains one channel's more than another's. The steps are whole levels, so
// they are counted by level rather than sorted.
float channelNoiseOf(const QImage &patch)
{
    std::array<std::array<int, 256>, 3> steps{};
    for (int y = 0; y < patch.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb *>(patch.constScanLine(y)), size_t(patch.width()));
        for (size_t x = 0; x + 1 < row.size(); ++x) {
            const std::array here{qRed(row[x]), qGreen(row[x]), qBlue(row[x])};
            const std::array next{qRed(row[x + 1]), qGreen(row[x + 1]), qBlue(row[x + 1])};
            for (size_t channel = 0; channel < 3; ++channel) {
                if (here[channel] > 0 || next[channel] > 0)
                    ++steps[channel][size_t(std::abs(next[channel] - here[channel]))];
            }
        }
    }
    std::array<float, 3> noises{};
    for (size_t channel = 0; channel < 3; ++channel) {
        const int count = std::accumulate(steps[channel].begin(), steps[channel].end(), 0);
        int step = 0;
        for (int below = steps[channel][0]; step < 255 && below <= count / 2;)
            below += steps[channel][size_t(++step)];
        noises[channel] = count > 0 ? float(step) / (0.6745f * std::numbers::sqrt2_v<float>) : 0;
    }
    std::ranges::sort(noises);
    return noises[1];
}

// Each value a weighted mean of the 5 x 5 around it, where those that differ from it by much more than the noise
// weigh little: the noise goes, the edges of the lips, eyes and brows stay.
void smoothKeepingEdges(std::span<float> grey, int side, float noise)
{
    constexpr int reach = 2;
    constexpr int steps = 64;
    const float range = edgeOverNoise * noise;
    std::array<float, steps + 1> weights{};
    for (int i = 0; i <= steps; ++i) {
        const float apart = 3.0f * float(i) / steps;
        weights[size_t(i)] = std::exp(-apart * apart / 2);
    }
    const float toStep = float(steps) / (3 * range);
    constexpr auto at = [](int dy, int dx) { return size_t(dy + reach) * (2 * reach + 1) + size_t(dx + reach); };
    std::array<float, (2 * reach + 1) * (2 * reach + 1)> near{};
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            near[at(dy, dx)] = std::exp(-float(dx * dx + dy * dy) / 4.5f);
    const std::vector<float> copy(grey.begin(), grey.end());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float centre = copy[size_t(y) * size_t(side) + size_t(x)];
            float sum = 0, weight = 0;
            for (int dy = qMax(-reach, -y); dy <= qMin(reach, side - 1 - y); ++dy) {
                for (int dx = qMax(-reach, -x); dx <= qMin(reach, side - 1 - x); ++dx) {
                    const float value = copy[size_t(y + dy) * size_t(side) + size_t(x + dx)];
                    const int step = int(std::abs(value - centre) * toStep);
                    if (step > steps)
                        continue;
                    const float w = near[at(dy, dx)] * weights[size_t(step)];
                    sum += w * value;
                    weight += w;
                }
            }
            grey[size_t(y) * size_t(side) + size_t(x)] = sum / weight;
        }
    }
}

// Smooths a gained patch's noise: in its colour, how each pixel departs from its grey, which holds none of the face's
// edges, plainly; in its light and shade only away from edges, so the mouth and brows keep their sharpness.
void smoothNoise(std::span<float> patch, int side, float black)
{
    std::vector<float> grey(patch.size() / 3);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = (patch[3 * i] + patch[3 * i + 1] + patch[3 * i + 2]) / 3;
    for (size_t i = 0; i < patch.size(); ++i)
        patch[i] -= grey[i / 3];
    for (int pass = 0; pass < colourPasses; ++pass)
        smooth(patch, side);
    if (const float noise = noiseOf(grey, side, black); noise > 0)
        smoothKeepingEdges(grey, side, noise);
    for (size_t i = 0; i < patch.size(); ++i)
        patch[i] = std::clamp(patch[i] + grey[i / 3], black, 1.0f);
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

namespace {

// The patch that `toPatch` takes the picture onto, black where it shows none of it.
QImage warped(const QImage &picture, const QTransform &toPatch, int side)
{
    QImage pixels(side, side, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    warpOnto(pixels, picture, toPatch);
    return pixels;
}

// The patch's raw levels, three to a pixel.
void copyLevels(const QImage &pixels, std::span<float> levels)
{
    float *out = levels.data();
    for (const QRgb pixel : std::span(reinterpret_cast<const QRgb *>(pixels.constBits()), levels.size() / 3)) {
        *out++ = float(qRed(pixel));
        *out++ = float(qGreen(pixel));
        *out++ = float(qBlue(pixel));
    }
}

} // namespace

QTransform Crop::fromPatch(int side) const
{
    return QTransform::fromTranslate(centre.x(), centre.y())
        .rotate(angle)
        .scale(size.width() / side, size.height() / side)
        .translate(-side / 2.0, -side / 2.0);
}

Crop::Sampled Crop::sample(const CameraImage &image, int side, float black, std::span<float> patch, ClippedSkin *skin,
                           CropHistory *history) const
{
    const QImage picture = image.pixels.convertToFormat(QImage::Format_RGB32);
    const QTransform toPatch = image.toUpright() * fromPatch(side).inverted();
    QImage pixels = warped(picture, toPatch, side);
    float darkening = 1;
    const Clipping clipping = clippingOf(pixels);
    const bool isClipped = skin && skin->isClipped(clipping.skinShare);
    if (isClipped) {
        const float whitening = whitened(pixels);
        const Clipping whitenedClipping = clippingOf(pixels);
        const float spread = skin->isWhitedOut(whitenedClipping.depth) ? whitedOutSpread : 1;
        darkening = whitening * darkenByLeastClipped(pixels, whitenedClipping.darkest, spread);
    }

    // A patch that spans less than a well-lit face is stretched to span as much, as the models were taught on
    // well-lit faces: a dim room or a flat camera then shows them the face a studio would, and so does a bright window
    // on a pale face. No more than so much, or a plain wall's noise would become a picture.
    const auto [darkest, brightest] = levelsOf(pixels, toPatch.inverted(), image.pixels.rect());
    const float gain = std::clamp(wellLitSpan / float(qMax(1, brightest - darkest)), 1.0f, Crop::mostGain);
    const float low = stretchedFrom(darkest, brightest, gain);
    const float step = (1 - black) / 255 * gain;
    copyLevels(pixels, patch);
    // How noisy the patch is, measured rather than judged by the gain: a flat picture that a tint spreads over more
    // levels is gained less, and a camera may be noisy in good light, while the noise is as large.
    float noise = channelNoiseOf(pixels) * gain;
    // Clipped skin darkened more than twice over has so few levels of its own left that each is stretched into a step
    // as coarse as noise over the line: it is handled as noisy, whatever the camera's noise.
    if (darkening > coarseDarkening)
        noise = qMax(noise, Crop::noisyLevels * darkening / coarseDarkening);
    // The noise is gained with the face: what of it changes from frame to frame is averaged away first, and then what
    // stays is smoothed.
    // A face clipped by a bright light, whose levels are darkened here, is never so dim.
    if (history && !isClipped && (gain > veryDimGain || (history->isStarted() && gain > stillDimGain))) {
        // Kept for the frames after it, the picture is copied: a camera may fill the same buffer again.
        const auto sampleIn = [picture = picture.copy(), toUpright = image.toUpright(), side](const Crop &crop,
                                                                                              std::span<float> levels) {
            copyLevels(warped(picture, toUpright * crop.fromPatch(side).inverted(), side), levels);
        };
        history->average(patch, *this, image.pixels.cacheKey(), sampleIn);
    } else if (history) {
        history->reset();
    }
    for (float &value : patch)
        value = qMin(1.0f, black + step * qMax(0.0f, value - low));
    if (noise > noisyLevels)
        smoothNoise(patch, side, black);
    return {clipping.share, gain, noise};
}
