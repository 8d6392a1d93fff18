#include "platform/face/tracker/Expressions.h"

#include <algorithm>

namespace {

// A measure, in spans of the eyes, at which an expression begins to show and at which it is full.
struct Range
{
    float rest;
    float full;

    float weightOf(float measure) const { return std::clamp((measure - rest) / (full - rest), 0.0f, 1.0f); }
};
constexpr Range jawRange{0.05f, 0.35f};
constexpr Range smileRange{0.28f, 0.48f};

} // namespace

ActionUnits actionUnitsOf(const QList<QVector3D> &vertices, bool isMirrored)
{
    using namespace FaceVertex;
    const auto distance = [&](int from, int to) { return vertices[from].distanceToPoint(vertices[to]); };
    const float eyes = distance(LeftEyeCorner, RightEyeCorner);

    // A smile widens the mouth and lifts its corner. The width of one side swings as the head turns, so both sides take
    // the whole.
    const auto smile = [&](int corner) {
        const float lift = vertices[corner].y() - vertices[UnderNose].y();
        return smileRange.weightOf((distance(LeftMouthCorner, RightMouthCorner) + lift) / eyes);
    };

    ActionUnits units{};
    units[ActionUnit::JawOpen] = jawRange.weightOf(distance(UpperLip, LowerLip) / eyes);
    units[ActionUnit::SmileLeft] = smile(isMirrored ? LeftMouthCorner : RightMouthCorner);
    units[ActionUnit::SmileRight] = smile(isMirrored ? RightMouthCorner : LeftMouthCorner);
    return units;
}
