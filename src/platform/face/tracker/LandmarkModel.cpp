/*
 * Turns a crop of the picture into face landmarks with two networks run in sequence. The first
 * gives rough vertices and a feature map, and the second reads that map around the mouth and
 * replaces the lips' x and y. Everything stays in patch pixels until the lips are done, and only
 * then is mapped back to the picture.
 */
#include "platform/face/tracker/LandmarkModel.h"

#include <cmath>

namespace {

enum Tensor : int { Picture = 0, Features = 35, Vertices = 186, LipFeatures = 199, LipPoints = 684, Presence = 710 };

constexpr int patchSide = 192;
constexpr int featureSide = 48;
constexpr int lipSide = 16;
constexpr int channels = 32;
constexpr int pixelsPerFeature = patchSide / featureSide;
constexpr qreal lipMargin = 1.5;

// In the order in which the lip network gives them: four rings round the mouth.
// clang-format off
constexpr std::array lipVertices {
    61, 146, 91, 181, 84, 17, 314, 405, 321, 375, 291, 185, 40, 39, 37, 0, 267, 269, 270, 409,
    78, 95, 88, 178, 87, 14, 317, 402, 318, 324, 308, 191, 80, 81, 82, 13, 312, 311, 310, 415,
    76, 77, 90, 180, 85, 16, 315, 404, 320, 307, 306, 184, 74, 73, 72, 11, 302, 303, 304, 408,
    62, 96, 89, 179, 86, 15, 316, 403, 319, 325, 292, 183, 42, 41, 38, 12, 268, 271, 272, 407,
};
// clang-format on

// Bilinear, with zeros beyond the edge.
void sampleFeatures(std::span<const float> features, QPointF at, std::span<float> out)
{
    std::ranges::fill(out, 0.0f);
    const int left = int(std::floor(at.x()));
    const int top = int(std::floor(at.y()));
    // Clamping the cells leaves the weights as they are, so features fade out at the edge: at x =
    // -0.5 only column 0 is read, with weight 0.5.
    for (int y = qMax(top, 0); y <= qMin(top + 1, featureSide - 1); ++y) {
        for (int x = qMax(left, 0); x <= qMin(left + 1, featureSide - 1); ++x) {
            const auto weight = float((1 - std::abs(at.x() - x)) * (1 - std::abs(at.y() - y)));
            const auto cell = features.subspan(size_t(y * featureSide + x) * channels);
            for (int channel = 0; channel < channels; ++channel)
                out[channel] += weight * cell[channel];
        }
    }
}

} // namespace

LandmarkModel::LandmarkModel(QByteArrayView model)
    : _mesh(model, Picture, {Vertices, Presence, Features})
    , _lips(model, LipFeatures, {LipPoints})
{
}

LandmarkModel::Measurement LandmarkModel::_measure(const CameraImage &image, const Crop &crop, ClippedSkin &skin,
                                                   CropHistory *history)
{
    const float noise = crop.sample(image, patchSide, 0, _mesh.input(), &skin, history).noise;
    _mesh.run();

    Landmarks landmarks(FaceVertex::Count);
    const float *xyz = _mesh.output(Vertices).data();
    for (QVector3D &landmark : landmarks) {
        landmark = {xyz[0], xyz[1], xyz[2]};
        xyz += 3;
    }
    // Needs the feature map of the run just made, and landmarks still in patch pixels.
    _refineLips(landmarks);

    const QTransform toPicture = crop.fromPatch(patchSide);
    // The transform is flat, so depth is scaled apart: a crop 384 pixels wide doubles it.
    const auto scale = float(crop.size.width() / patchSide);
    for (QVector3D &landmark : landmarks)
        landmark = QVector3D(QVector2D(toPicture.map(landmark.toPointF())), landmark.z() * scale);
    // The logistic function turns the raw score into 0 to 1, with 0 giving 0.5. Both flags are
    // read from _history even when `history` is null, so measureAgain repeats those of the last
    // measure.
    return {1 / (1 + std::exp(-_mesh.output(Presence)[0])), landmarks, noise, _history.isSettled(),
            _history.isChanged()};
}

void LandmarkModel::_refineLips(Landmarks &inPatch)
{
    // A feature cell spans 192 / 48 = 4 patch pixels, so x = 100 lies at 25.
    const auto inFeatures = [&](int vertex) { return inPatch[vertex].toPointF() / pixelsPerFeature; };
    QList<QPointF> lips;
    for (const int vertex : lipVertices)
        lips.append(inFeatures(vertex));
    Crop mouth
        = Crop::around(lips, {inFeatures(FaceVertex::LeftMouthCorner), inFeatures(FaceVertex::RightMouthCorner)});
    mouth.size *= lipMargin;

    const QTransform toFeatures = mouth.fromPatch(lipSide);
    const auto features = _mesh.output(Features);
    const auto patch = _lips.input();
    for (int cell = 0; cell < lipSide * lipSide; ++cell) {
        // Cells run row by row: cell 35 is column 3, row 2.
        const QPointF at = toFeatures.map(QPointF(QPoint(cell % lipSide, cell / lipSide)));
        sampleFeatures(features, at, patch.subspan(size_t(cell) * channels, channels));
    }
    _lips.run();

    const float *xy = _lips.output(LipPoints).data();
    for (const int vertex : lipVertices) {
        // The network's points count four units to a lip cell, so 32 becomes cell 8 before it is
        // mapped to the feature map and scaled back to patch pixels. Depth stays the mesh's.
        const QPointF refined = toFeatures.map(QPointF(xy[0], xy[1]) / pixelsPerFeature) * pixelsPerFeature;
        inPatch[vertex] = QVector3D(QVector2D(refined), inPatch[vertex].z());
        xy += 2;
    }
}
