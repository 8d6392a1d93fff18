#include "platform/face/tracker/CropHistory.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the newest frame, once the average holds enough of them: some eight frames weigh in, a quarter of a
// second, over which a face at rest moves by less than a pixel of the patch.
constexpr float newestShare = 0.25f;
// What of one frame's noise (its variance) an average holds once it weighs in all the frames it keeps.
constexpr float settledNoise = newestShare / (2 - newestShare);
// A frame is settled once its noise is within a tenth of that, as the seventh is: the first frames are seen through up
// to two and a half times as much (the first alone, the fourth through 1.3 times), and a rest learned from them takes
// the noise of the lips for their shape.
constexpr float settledSpread = 1.1f;

// A level that differs from the average by more than so many times the noise has changed: a mouth that opens, an eye
// that shuts. Between the two it takes more and more of the new level.
constexpr float changeBegins = 2, changeFull = 4;
// An expression changes the face over many blocks of levels, each by little against the noise of one level: a mouth
// that shuts on a laugh in a dim room moves its levels by hardly more than the noise, and the eyes that a cry squeezes
// shut by less. The mean of a block of so many levels a side, over its three channels, is seen through a seventh of
// that noise, and a block whose mean moves past so many times that has changed. One block now and then moves so far
// through the noise alone, or as a face held in the hand sways, but every change of expression moves many.
constexpr size_t changeBlock = 4;
constexpr float blockChange = 5;
constexpr int changedBlocks = 10;
// The frames kept to see again in a moved crop: the share of those before them in the average is 0.75 to the eighth,
// a tenth.
constexpr size_t keptFrames = 8;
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

// How many blocks of the frame have changed from the average.
int changedBlocksOf(std::span<const float> levels, const std::vector<float> &average, size_t side, float noise)
{
    const size_t across = side / changeBlock;
    std::vector<float> apart(across * across, 0);
    for (size_t y = 0; y < across * changeBlock; ++y) {
        for (size_t x = 0; x < across * changeBlock; ++x) {
            for (size_t at = (y * side + x) * 3, end = at + 3; at < end; ++at)
                apart[y / changeBlock * across + x / changeBlock] += levels[at] - average[at];
        }
    }
    // The sum of a block's differences is spread by the noise times the root of how many it adds up.
    const float spread = noise * std::sqrt(float(changeBlock * changeBlock * 3));
    return int(std::ranges::count_if(apart, [&](float block) { return std::abs(block) > blockChange * spread; }));
}

} // namespace

void CropHistory::average(std::span<float> levels, const Crop &crop, qint64 frame, Sampler sampleIn)
{
    const bool isSameCrop = _frames > 0 && _average.size() == levels.size() && crop.centre == _crop.centre
        && crop.size == _crop.size && crop.angle == _crop.angle;
    if (isSameCrop && frame == _frame) {
        std::ranges::copy(_average, levels.begin());
        return;
    }
    const auto startFrom = [&] {
        _crop = crop;
        _frame = frame;
        _average.assign(levels.begin(), levels.end());
        _frames = 1;
        _noiseLeft = 1;
        _kept.assign(1, {std::move(sampleIn), 0, 1});
    };
    if (_frames == 0 || _average.size() != levels.size()) {
        _isChanged = false;
        return startFrom();
    }
    // The same frame measured again in another crop, as a face found afresh is in the crop that its landmarks give,
    // tells what its first measure told: a face that changes expression moves its landmarks, and so the crop, and the
    // second measure is the one read.
    if (frame != _frame)
        _isChanged = false;
    _frame = frame;
    // Followed to where the face has moved, the average is taken again from the frames before as the new crop shows
    // them: started afresh, the frame would be seen through more noise than those before it, and the average moved
    // as it stands would be softened between its levels on every move, most of all on a noisy picture's grain, and
    // told from the frame as changed in many places.
    if (!isSameCrop)
        _seeAgainIn(crop, levels.size());
    const float noise = noiseOf(levels, _average);
    // A face changed in many places at once shows another expression than the frames before: averaged with them, a
    // cry would keep the laugh's mouth and open eyes for its first frames, and be read as the laugh.
    const auto side = size_t(std::lround(std::sqrt(float(levels.size()) / 3)));
    if (changedBlocksOf(levels, _average, side, noise) >= changedBlocks) {
        _isChanged = true;
        return startFrom();
    }
    ++_frames;
    const float share = qMax(newestShare, 1.0f / float(_frames));
    _noiseLeft = (1 - share) * (1 - share) * _noiseLeft + share * share;
    _take(levels, noise, share);
    std::ranges::copy(_average, levels.begin());
    _kept.push_back({std::move(sampleIn), noise, share});
    if (_kept.size() > keptFrames)
        _kept.pop_front();
}

void CropHistory::_take(std::span<const float> levels, float noise, float share)
{
    const float begins = changeBegins * noise;
    const float full = changeFull * noise;
    for (size_t i = 0; i < levels.size(); ++i) {
        const float apart = std::abs(levels[i] - _average[i]);
        const float changed = apart <= begins ? 0 : apart >= full ? 1 : (apart - begins) / (full - begins);
        _average[i] += (share + (1 - share) * changed) * (levels[i] - _average[i]);
    }
}

void CropHistory::_seeAgainIn(const Crop &crop, size_t size)
{
    _crop = crop;
    std::vector<float> seen(size);
    for (auto kept = _kept.begin(); kept != _kept.end(); ++kept) {
        kept->sample(crop, seen);
        // What the first frames showed beyond the oldest frame kept, in each level, is lost with them.
        if (kept == _kept.begin())
            _average = seen;
        else
            _take(seen, kept->noise, kept->share);
    }
}

bool CropHistory::isSettled() const
{
    return _frames == 0 || _noiseLeft <= settledNoise * settledSpread * settledSpread;
}
