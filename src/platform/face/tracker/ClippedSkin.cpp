#include "platform/face/tracker/ClippedSkin.h"

namespace {

// Of the middle of the crop, where the face is, clipped to white in two channels at least. Between a bearded face's
// (at most 0.64 in a bright room, up to 0.09 above its rest in a laugh, whose teeth clip) and that of a bare face that
// a bright light clipped, white or warm (at least 0.85 in any expression). A face that lies between is decided as it
// comes, and once clipped stays so until its share falls by more than an expression moves it.
constexpr float clippedBegins = 0.75f;
constexpr float clippedEnds = 0.6f;

} // namespace

bool ClippedSkin::isClipped(float share)
{
    if (share > clippedBegins)
        _isClipped = true;
    else if (share < clippedEnds)
        _isClipped = false;
    return _isClipped;
}
