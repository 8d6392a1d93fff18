#pragma once

#include "platform/face/tracker/MouthShape.h"
#include "platform/face/tracker/RecentSamples.h"

/// How one person's mouth looks at rest. It starts from the rest of an average face and learns the person's own from
/// the calm frames it is shown: a low share of them, over the last minute, so that a smile now and then does not move
/// it. What it learns stays between the rests of the narrowest and the widest straight faces, so that a mouth widened
/// and raised a little at a time can't teach it a smile.
class RestingFace
{
public:
    /// Where most faces rest. The teeth of a mouth at rest never show.
    static constexpr MouthShape average{
        .gap = 0.01f, .width = 0.56f, .lift = {-0.015f, -0.015f}, .height = {-0.75f, -0.75f}, .cheeks = -0.78f};
    /// No rest is taken to be lower than this. The face may change without being lost, as when one player slides into
    /// another's place, and a rest learned on a narrow mouth would then take a wide one for a smile.
    static constexpr MouthShape lowest{
        .gap = 0, .width = 0.52f, .lift = {-0.02f, -0.02f}, .height = {-0.86f, -0.86f}, .cheeks = -0.8f};
    /// No rest is taken to be higher than this: a little beyond the most that any of 136 straight faces showed, of many
    /// shapes and kinds (lips parted 0.052, a mouth 0.743 wide, a corner 0.017 up and 0.641 below the eyes, cheeks at
    /// -0.691).
    static constexpr MouthShape highest{
        .gap = 0.06f, .width = 0.75f, .lift = {0.02f, 0.02f}, .height = {-0.63f, -0.63f}, .cheeks = -0.69f};

    /// Takes a frame in which the face neither laughs nor opens its mouth. At 30 frames a second.
    void learn(const MouthShape &calm);
    void reset();

    const MouthShape &shape() const { return _shape; }
    bool hasLearned() const { return _samples.size() > 0; }
    /// How much of the rest is this person's own, from 0 at first to nearly 1, the rest being the average face's.
    float ownShare() const;

private:
    void _update();

    RecentSamples<MouthShape> _samples;
    MouthShape _shape = average;
};
