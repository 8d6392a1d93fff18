#include "platform/face/tracker/CropHistory.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the newest frame, once the average holds enough of them: some eight frames weigh in, a quarter of a
// second, over which a face at rest moves by less than a pixel of the patch.
constexpr float newestShare = 0.25f;
// A level that differs from the average by more than so many times the noise has changed: a mouth that opens, an eye
// that shuts. Between the two it takes more and more of the new level.
constexpr float changeBegins = 2, changeFull = 4;
// The noise is measured on every so many levels: enough for its median, at a fraction of the cost.
constexpr size_t measuredEvery = 7;

// The spread of how far a frame is from the average, from the median distance: the few levels that changed hardly move
// it. Levels black in both, off the picture, show no noise and are left out.
float noiseOf(std::span<const float> levels, const std::vector<float> &average)
{
    std::vector<float> apart;
    apart.reserve(levels.size() / measuredEvery + 1);
    for (size_t i = 0; i < levels.size(); i += measuredEvery) {
        if (levels[i] > 0 || average[i] > 0)
            apart.push_back(std::abs(levels[i] - average[i]));
    }
    if (apart.empty())
        return 0;
    const auto middle = apart.begin() + std::ptrdiff_t(apart.size() / 2);
    std::ranges::nth_element(apart, middle);
    // A normal spread's median distance is 0.6745 of it.
    return *middle / 0.6745f;
}

} // namespace

void CropHistory::average(std::span<float> levels, const Crop &crop, qint64 frame)
{
    const bool isSameCrop = _frames > 0 && _average.size() == levels.size() && crop.centre == _crop.centre
        && crop.size == _crop.size && crop.angle == _crop.angle;
    if (isSameCrop && frame == _frame) {
        std::ranges::copy(_average, levels.begin());
        return;
    }
    _crop = crop;
    _frame = frame;
    if (!isSameCrop) {
        _average.assign(levels.begin(), levels.end());
        _frames = 1;
        return;
    }
    ++_frames;
    const float share = qMax(newestShare, 1.0f / float(_frames));
    const float noise = noiseOf(levels, _average);
    const float begins = changeBegins * noise;
    const float full = changeFull * noise;
    for (size_t i = 0; i < levels.size(); ++i) {
        const float apart = std::abs(levels[i] - _average[i]);
        const float changed = apart <= begins ? 0 : apart >= full ? 1 : (apart - begins) / (full - begins);
        _average[i] += (share + (1 - share) * changed) * (levels[i] - _average[i]);
        levels[i] = _average[i];
    }
}
