#pragma once

/// Whether the skin of the face that a crop follows is clipped to white, decided over the frames of its track. A
/// laugh's teeth or a cry's shut eyes move the share of the face that is clipped; a darkening switched by them would
/// change the face that the models see in the middle of an expression.
class ClippedSkin
{
public:
    /// Takes the share of the face clipped on this frame, and says whether the frame is shown darkened.
    bool isClipped(float share);
    /// Takes how far below white, in levels, the clipped face's features lie on this frame, and says whether they lie
    /// so near it that the levels next to white are to be spread further.
    bool isWhitedOut(int depth);

private:
    bool _isClipped = false;
    float _depth = 0; ///< What the frames of the track have shown, averaged
    float _depthFrames = 0; ///< How many frames the average is over
    bool _isWhitedOut = false;
};
