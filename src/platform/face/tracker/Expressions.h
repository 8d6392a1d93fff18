#pragma once

#include "platform/face/tracker/CrySigns.h"
#include "platform/face/tracker/RestingFace.h"

#include <functional>

/// How the tracker saw the patch that it measured a face in.
struct SeenPatch
{
    float noise = 0; ///< How far the camera's noise spread, in levels
    bool isSettled = true; ///< Whether through no more of the noise than the next frames will be
    bool isChanged = false; ///< Whether the face had changed in many places at once since the frame before
};

/// Reads the open jaw and both smiles of one person, each against that person's own face at rest.
class ExpressionReader
{
public:
    /// The same face measured again in the same picture, each time in a crop moved a little.
    using LookAgain = std::function<QList<Face>()>;

    /// `face` is one that the tracker has just measured in `image`, in a patch seen as `patch` tells. Left and right
    /// are the person's own. A face seen through more of the camera's noise than the next frames will be is read but
    /// teaches nothing. `lookAgain`, where given, is asked for on a frame whose reading the noise may have made.
    ActionUnits read(const Face &face, const CameraImage &image, const SeenPatch &patch = {},
                     const LookAgain &lookAgain = {});
    /// Someone else may be before the camera now.
    void reset() { *this = {}; }

private:
    ActionUnits _readFrame(const Face &face, const CameraImage &image, float noise, bool isSettled);
    ActionUnits _agreedOn(const QList<Face> &looks, const CameraImage &image, float noise) const;

    RestingFace _rest;
    CryReader _cry;
    MouthShape _runStart; ///< Where the face has stayed, near enough, for the last `_runFrames` frames
    int _runFrames = 0;
    float _runMost = 0; ///< The most it has read against the average face meanwhile
    bool _runTeaches = false; ///< Whether the run began before any rest was learned, and has shown no cry since
    std::array<float, 2> _lastSmiles{}; ///< Both smiles as the frame before read them
    float _steadySmile = 0; ///< What it read against the average face when it was found at rest so, if it was
    QList<std::array<float, 2>> _pastLifts; ///< Where the rest's corners sat at the end of each of the last minutes
    int _minuteFrames = 0;
    float _stillTeeth = 0; ///< The teeth it showed on the frames that were otherwise calm, all told
    int _stillFrames = 0;
    static constexpr size_t pastFrames = 4;
    std::array<ActionUnits, pastFrames> _pastUnits{}; ///< What the frames before read on their own, the last one first
    ActionUnits _lastUnits{}; ///< What the frame before read in the end
    float _heldKept = 1; ///< How much of a smile held over frames the frame last read on its own lets be kept
    float _holdKept = 1; ///< The least of that since the smile was last read without a hold
};
