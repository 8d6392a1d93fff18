#pragma once

#include "platform/face/CameraImage.h"

#include <QPolygonF>

#include <span>

class ClippedSkin;
class CropHistory;

/// A turned rectangle of a picture: what a model gets to see.
struct Crop
{
    /// Noise gained more than so many times is more than the models see still: it is smoothed, and what they read
    /// through it is doubted.
    static constexpr float noisyGain = 2;
    /// As much as a room at a twentieth of the light needs: a patch that spans fewer levels is gained no more.
    static constexpr float mostGain = 20;

    /// What a patch's light was like, for what reads it.
    struct Sampled
    {
        float clipped = 0; ///< The share of the patch's middle that the camera clipped to white in every channel
        float noiseGain = 1; ///< How many times the camera's noise is gained in the patch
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
