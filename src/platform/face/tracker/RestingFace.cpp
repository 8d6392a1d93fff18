#include "platform/face/tracker/RestingFace.h"

#include <algorithm>

namespace {

// The share of frames in which a face is further from its rest than this. Low, so that what is learned is the face at
// its calmest.
constexpr float share = 0.25f;
// As many samples as the average face weighs against the person's own: under a second, so that a player whose mouth
// rests narrower or lower than most is measured against their own rest by the time a game asks for a smile, and a
// smile's corners risen towards the eyes, which count only as far as the rest is the face's own, count for three
// quarters of what they can after two seconds. What is learned stays between the lowest and the highest rests.
constexpr float averageWeight = 2;

} // namespace

void RestingFace::learn(const MouthShape &calm)
{
    if (_samples.take(calm))
        _update();
}

float RestingFace::ownShare() const
{
    const auto n = float(_samples.size());
    return n / (averageWeight + n);
}

void RestingFace::reset()
{
    _samples = {};
    _shape = average;
}

void RestingFace::_update()
{
    const auto learn = [&](auto measure) {
        const float learned = _samples.weighed(measure, share, measure(average), averageWeight);
        measure(_shape) = std::clamp(learned, measure(lowest), measure(highest));
    };
    learn([](auto &shape) -> auto & { return shape.gap; });
    learn([](auto &shape) -> auto & { return shape.width; });
    learn([](auto &shape) -> auto & { return shape.cheeks; });
    learn([](auto &shape) -> auto & { return shape.lift[0]; });
    learn([](auto &shape) -> auto & { return shape.lift[1]; });
    learn([](auto &shape) -> auto & { return shape.height[0]; });
    learn([](auto &shape) -> auto & { return shape.height[1]; });
}
