#include "platform/face/tracker/CropHistory.h"
#include "platform/face/tracker/Crop.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr int side = 192;

/// A dim picture of a few dozen levels, as a weak camera shows a room at night: a soft slope of light, sharp-edged
/// features on it, the grain that the camera's sensor lays on it for good, and noise drawn afresh on every frame, in
/// each channel. `span` is how many levels the slope spans; `changed` lightens a quarter of it, as a face that takes on
/// another expression changes in many places.
class DimPicture
{
public:
    explicit DimPicture(int span)
        : _slope(640, 480, QImage::Format_RGB32)
    {
        QRandomGenerator grain(5);
        for (int y = 0; y < _slope.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(_slope.scanLine(y));
            for (int x = 0; x < _slope.width(); ++x) {
                const int feature = (x / 12 + y / 12) % 2 == 0 ? 24 : 0;
                const int level = 40 + span * x / _slope.width() + feature + grain.bounded(-8, 9);
                row[x] = qRgb(level, level, level);
            }
        }
    }

    /// As the camera shows it with no noise.
    CameraImage clean() const { return CameraImage{_slope}; }

    CameraImage frame(bool changed = false)
    {
        QImage picture = _slope.copy();
        const QRect lightened(260, 190, 140, 110);
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int level = qRed(row[x]) + (changed && lightened.contains(x, y) ? 12 : 0);
                const auto noisy = [&] { return qBound(0, level + _noise.bounded(-6, 7), 255); };
                row[x] = qRgb(noisy(), noisy(), noisy());
            }
        }
        return CameraImage{picture};
    }

private:
    QImage _slope;
    QRandomGenerator _noise{9};
};

struct Sampling
{
    float gain;
    bool isAveraging;
    bool isChanged;
};

Sampling sample(const Crop &crop, const CameraImage &image, CropHistory &history)
{
    std::vector<float> patch(size_t(3 * side * side));
    const float gain = crop.sample(image, side, 0, patch, nullptr, &history).gain;
    return {gain, history.isAveraging(), history.isChanged()};
}

} // namespace

TEST(CropHistory, FollowsACropThatMovesWithASwayingHeadAndStartsAfreshOnlyWhereTheFaceChanges)
{
    // The average moved onto the crop that followed the head is softened between the patch's levels, most of all on
    // the grain, and told from the frame as it is, it looked changed in many places on most frames the crop moved on.
    DimPicture picture(15);
    CropHistory history;
    Crop crop{{320, 240}, {300, 300}};
    for (int frame = 0; frame < 8; ++frame)
        ASSERT_GT(sample(crop, picture.frame(), history).gain, 3);
    for (const QPointF step : {QPointF(7.3, 4.1), QPointF(-6.6, 2.9), QPointF(3.4, -8.2), QPointF(9.1, 0.6),
                               QPointF(-4.7, -5.3), QPointF(0.8, 7.7), QPointF(-8.4, 1.9), QPointF(5.5, -3.6)}) {
        crop.centre += step;
        const Sampling moved = sample(crop, picture.frame(), history);
        EXPECT_FALSE(moved.isChanged) << step.x() << ", " << step.y();
        EXPECT_TRUE(moved.isAveraging);
        for (int frame = 0; frame < 3; ++frame)
            sample(crop, picture.frame(), history);
    }
    // Another expression starts it afresh, whether or not the crop moves with it.
    EXPECT_TRUE(sample(crop, picture.frame(true), history).isChanged);
    EXPECT_FALSE(sample(crop, picture.frame(true), history).isChanged);
    crop.centre += QPointF(5.2, 3.7);
    EXPECT_TRUE(sample(crop, picture.frame(), history).isChanged);
}

TEST(CropHistory, KeepsTheFaceSharpThroughACropThatFollowsItOnEveryFrameOrEveryFew)
{
    // Moved onto each crop in turn, the average was softened again on every move: followed on every frame, as a face
    // found afresh is until its landmarks settle, it soon showed the grain less like the picture than one frame does
    // through its noise.
    for (const int every : {1, 3}) {
        DimPicture picture(15);
        CropHistory history;
        Crop crop{{320, 240}, {300, 300}};
        std::vector<float> averaged(size_t(3 * side * side)), alone(averaged.size()), clean(averaged.size());
        for (int frame = 0; frame < 60; ++frame) {
            if (frame % every == 0)
                crop.centre = QPointF(320 + 6 * std::sin(frame * 0.15), 240 + 4 * std::sin(frame * 0.08));
            crop.sample(picture.frame(), side, 0, averaged, nullptr, &history);
        }
        crop.sample(picture.frame(), side, 0, alone);
        crop.sample(picture.clean(), side, 0, clean);
        const auto offBy = [&](const std::vector<float> &levels) {
            float off = 0;
            for (size_t i = 0; i < levels.size(); ++i)
                off += std::abs(levels[i] - clean[i]);
            return off / float(levels.size());
        };
        EXPECT_LT(offBy(averaged), offBy(alone) * 0.7f) << "moved every " << every << " frames";
    }
}

TEST(CropHistory, KeepsAveragingAFaceGainedLessOnceItsAverageStartedAfresh)
{
    // Averaged once it is gained three times, a face stays averaged while it is gained over twice: a face at a fifth
    // of a room's light is gained 2.7 to 3.5. Started afresh by another expression, it is still being averaged.
    DimPicture dimmer(15);
    DimPicture brighter(80);
    CropHistory history;
    const Crop crop{{320, 240}, {300, 300}};
    for (int frame = 0; frame < 4; ++frame)
        ASSERT_GT(sample(crop, dimmer.frame(), history).gain, 3);
    ASSERT_TRUE(sample(crop, brighter.frame(true), history).isChanged);
    const Sampling after = sample(crop, brighter.frame(true), history);
    ASSERT_GT(after.gain, 2);
    ASSERT_LT(after.gain, 3);
    EXPECT_TRUE(after.isAveraging);
}

TEST(CropHistory, TellsAChangedFaceMeasuredAgainInAnotherCropAsChanged)
{
    // A face found afresh is measured in the detector's box and again in the crop that its landmarks give, and a face
    // that changes expression moves its landmarks. Told as unchanged on the second measure, the hold of what the
    // frames before read went on into the new expression.
    DimPicture picture(15);
    CropHistory history;
    const Crop box{{320, 240}, {300, 300}};
    const Crop fitted{{326, 236}, {290, 290}};
    for (int frame = 0; frame < 8; ++frame)
        sample(box, picture.frame(), history);
    const CameraImage changed = picture.frame(true);
    ASSERT_TRUE(sample(box, changed, history).isChanged);
    std::vector<float> again(size_t(3 * side * side)), alone(again.size());
    fitted.sample(changed, side, 0, again, nullptr, &history);
    EXPECT_TRUE(history.isChanged());
    fitted.sample(changed, side, 0, alone);
    EXPECT_EQ(again, alone) << "started afresh, the frame is itself as the new crop shows it";
}
