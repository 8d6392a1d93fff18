#pragma once

#include "platform/face/FrameData.h"
#include "platform/face/tracker/MouthShape.h"
#include "platform/face/tracker/RecentSamples.h"

/// What the eyes and brows do in one frame, in spans of the eyes.
struct EyesShape
{
    float open = 0; ///< Between the lids, both eyes taken together
    float upperLids = 0; ///< How far the upper lids are above the corners of the eyes
    float brows = 0; ///< How far the inner ends of the brows are above the middle of the eyes
    float browsApart = 0; ///< From the inner end of one brow to that of the other
    float corners = 0; ///< How far the corners of the mouth are above the chin
    float mouthWidth = 0; ///< As MouthShape measures it
    float mouthHeight = 0; ///< How far the corners of the mouth are above the eyes, as MouthShape measures it
    float lowerLip = 0; ///< How far the inner edge of the lower lip is below the tip of the nose

    static EyesShape of(const Face &face, const MouthShape &mouth);
};

/// Tells a cry from a laugh. Stretched wide and pressed together, a crying mouth reads to the landmarks much as a
/// laughing one, its corners up against the middle of the lips and nearer the eyes as the eyes squeeze shut. What a
/// cry has and a laugh does not is eyes squeezed shut from above, or shut under brows drawn up and together, or shut
/// over lips that the landmarks take to be apart but that show no teeth, or narrowed a little under lids that come down
/// while the chin rises against the mouth. A laugh's eyes narrow from below, the cheeks pushing the lower lids up,
/// under brows level or lowered, and its corners rise from the chin.
class CryReader
{
public:
    /// How much of a smile the face keeps: 1 where it shows no cry, 0 where it cries. Takes every frame in turn.
    float smileKept(const Face &face, const MouthShape &mouth);
    /// Whether the eyes have shut since the frame before by more than they waver: the landmarks may bring a mouth that
    /// changes a frame ahead of the eyes, so that the first frame of a cry shows its wide mouth and none of the rest.
    bool areShutting(const Face &face);
    /// Takes a frame in which the mouth is calm. At 30 frames a second. What is learned is the face's eyes at their
    /// widest and brows at their lowest over the last minute, so that a cry now and then does not move it.
    void learn(const Face &face, const MouthShape &mouth);
    void reset() { *this = {}; }

    /// Where most eyes, brows and corners of the mouth rest.
    static constexpr EyesShape average{
        .open = 0.1f, .upperLids = 0.058f, .brows = 0.25f, .browsApart = 0.32f, .corners = 0.5f};

private:
    RecentSamples<EyesShape> _samples;
    RecentSamples<EyesShape> _calmMouths; ///< Those of `_samples` that read no cry, for the mouth's rest
    EyesShape _rest = average;
    float _lastOpen = 0; ///< How open the eyes were in the frame before, if there was one
    std::array<float, 5> _recentCries{}; ///< How much each of the last frames cried, from `_nextCry` on
    size_t _nextCry = 0;
    bool _isCrying = false; ///< Whether the last frame read a cry at all
};
