#pragma once

#include "platform/face/CameraImage.h"

#include <QPolygonF>

#include <span>

class ClippedSkin;
class CropHistory;

/// A turned rectangle of a picture: what a model gets to see.
struct Crop
{
    /// Noise that spreads more than so many levels in what the models see is more than they see still: it is smoothed,
    /// and what they read through it is doubted. Measured frame by frame, the faces in clean light (under a lamp, in
    /// bright light near or far, lifted by a gamma, mirrored or compressed) read at most 6.3, the skin's grain and a
    /// photograph's compression, and those in a dim room or a flat picture, tinted or brightened, at least 10: the line
    /// lies between. A camera as noisy as a dim room's in a room lit as well as the studio reads 7.3 to 11, and its
    /// laughs and cries read as in the studio on either side of the line.
    static constexpr float noisyLevels = 8.5f;
    /// As much as a room at a twentieth of the light needs: a patch that spans fewer levels is gained no more.
    static constexpr float mostGain = 20;

    /// What a patch's light was like, for what reads it.
    struct Sampled
    {
        float clipped = 0; ///< The share of the patch's middle that the camera clipped to white in every channel
        float gain = 1; ///< How many times the patch's levels were stretched
        float noise = 0; ///< How far the camera's noise spreads in the patch, in levels, once stretched
    };

    QPointF centre;
    QSizeF size;
    qreal angle = 0; ///< Degrees clockwise

    /// The smallest one that holds the points and has its top edge parallel to `level`.
    static Crop around(const QList<QPointF> &points, const QLineF &level);
    static qreal angleOf(const QLineF &line);

    /// The square on its longer side, enlarged.
    Crop squared(qreal factor) const;
    QPolygonF corners() const;
    /// How far it has moved, grown or turned from the other, as a share of its size.
    qreal distanceTo(const Crop &other) const;

    /// From the pixels of a square patch that shows the crop to those of the picture.
    QTransform fromPatch(int side) const;
    /// Fills a square patch of RGB floats, from `black` to 1, with this crop of the upright image. Given `skin`, the
    /// crop is the face's own, so that its middle is skin: the mesh's is, the detector's holds the picture; a face the
    /// camera clipped is then darkened as `skin` decides over the frames. Given the history of what the crop showed
    /// before, a dim picture is averaged with it.
    Sampled sample(const CameraImage &image, int side, float black, std::span<float> patch, ClippedSkin *skin = nullptr,
                   CropHistory *history = nullptr) const;
};
