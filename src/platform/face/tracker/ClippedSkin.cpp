#include "platform/face/tracker/ClippedSkin.h"

#include <QtGlobal>

namespace {

// Of the middle of the crop, where the face is, clipped to white in two channels at least. Between a bearded face's
// (at most 0.64 in a bright room, up to 0.09 above its rest in a laugh, whose teeth clip) and that of a bare face that
// a bright light clipped, white or warm (at least 0.85 in any expression). A face that lies between is decided as it
// comes, and once clipped stays so until its share falls by more than an expression moves it.
constexpr float clippedBegins = 0.75f;
constexpr float clippedEnds = 0.6f;
// How far below white the features of a clipped face lie, measured at the lightest of them, averaged over the track's
// first four seconds and then over as many of its last ones. A pale skin in a white light leaves its lips a few levels
// short of white, as near as the camera's noise on the skin: in a bright room near or far it lies at 6 to 9 levels on
// most frames, rising to 16 in a laugh, while any other face clipped so lies at 22 to 44 at rest on most frames and
// at 45 in a laugh, and at 50 or more in a tinted bright light. Only a cry's shut eyes take another face as near white,
// for as long as it lasts, which the average outlasts. Once whited out, a face stays so until it rises clear of what a
// pale one reaches.
constexpr float depthFrames = 120;
// The first frames of a track, whose crop has not yet closed on the face, show hair and background as well: the
// average is asked only after a second of them.
constexpr float firstFrames = 30;
constexpr float whitedOutBegins = 10;
constexpr float whitedOutEnds = 20;

} // namespace

bool ClippedSkin::isClipped(float share)
{
    if (share > clippedBegins)
        _isClipped = true;
    else if (share < clippedEnds)
        _isClipped = false;
    if (!_isClipped) {
        _depth = 0;
        _depthFrames = 0;
        _isWhitedOut = false;
    }
    return _isClipped;
}

bool ClippedSkin::isWhitedOut(int depth)
{
    _depthFrames = qMin(_depthFrames + 1, depthFrames);
    _depth += (float(depth) - _depth) / _depthFrames;
    if (_depthFrames < firstFrames)
        return _isWhitedOut;
    if (_depth < whitedOutBegins)
        _isWhitedOut = true;
    else if (_depth > whitedOutEnds)
        _isWhitedOut = false;
    return _isWhitedOut;
}
