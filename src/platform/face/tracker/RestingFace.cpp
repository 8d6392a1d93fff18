#include "platform/face/tracker/RestingFace.h"

#include <algorithm>

namespace {

constexpr int framesPerSample = 10;
constexpr qsizetype mostSamples = 180; // a minute
// The share of frames in which a face is further from its rest than this. Low, so that what is learned is the face at
// its calmest.
constexpr float share = 0.25f;
// As many samples as the average face weighs against the person's own: under two seconds, so that a player whose
// mouth rests narrower or lower than most is measured against their own rest by the time a game asks for a smile.
constexpr float averageWeight = 5;

} // namespace

void RestingFace::learn(const MouthShape &calm)
{
    if (_framesToNext-- > 0)
        return;
    _framesToNext = framesPerSample - 1;
    if (_kept.size() == mostSamples)
        _kept.removeFirst();
    _kept.append(calm);
    _update();
}

float RestingFace::ownShare() const
{
    const auto n = float(_kept.size());
    return n / (averageWeight + n);
}

void RestingFace::reset()
{
    _kept.clear();
    _framesToNext = 0;
    _shape = average;
}

void RestingFace::_update()
{
    const auto n = float(_kept.size());
    QList<float> values(_kept.size());
    const auto learn = [&](auto measure) {
        std::ranges::transform(_kept, values.begin(), measure);
        const auto low = values.begin() + qsizetype(share * float(values.size() - 1));
        std::ranges::nth_element(values, low);
        const float learned = (averageWeight * measure(average) + n * *low) / (averageWeight + n);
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
