#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRandomGenerator>

#include <functional>

/// Faces painted from a handful of measures, so that the expressions can be tried on many kinds of face. The tracker
/// reads them as it reads a person.
namespace GeneratedFaces {

/// A face that cries draws its brows up and together and shuts its eyes, and presses its lips, stretched wide with the
/// corners pulled down and out. A level laugh opens wide on the teeth with its corners no higher than the middle of its
/// lips, as many men's laughs are measured, a beard hiding where the corners turn up. A surprised face drops its jaw in
/// a round "oh". A parted smile only parts the lips on the upper teeth and widens the mouth a little, its corners
/// barely above the middle of its lips, as many a smile for a photograph is measured.
enum class Expression { Neutral, Laughing, Grimace, Crying, LevelLaugh, Surprised, PartedSmile };

struct Look
{
    QString name;
    QColor skin{0xe8b48f};
    qreal faceWidth = 1; ///< Against an average face
    qreal faceLength = 1;
    qreal mouthWidth = 1;
    qreal lips = 1; ///< How full
    QColor teeth{0xf4f1ea};
    bool hasBeard = false;
    bool hasGlasses = false;
    qreal light = 1; ///< 1 in daylight, less in a dim room
    bool isLitFromSide = false;
    qreal turn = 0; ///< Degrees to the picture's right
};

/// Faces of many shapes, tones, lights and turns.
QList<Look> looks();
/// The size of DrawnFaces, with the nose in the same place. The corners of a neutral mouth may be moved, each so many
/// spans of the eyes outwards and up.
QImage picture(const Look &look, Expression expression, QPointF cornersMoved = {});

/// A frame of a clip of a face held before a camera: a head that sways a little, and the camera's noise.
QImage held(const QImage &picture, int frame, QRandomGenerator &random);
/// The same, with the moved picture through `light` before the camera's own noise, as a face moving in a room's light.
QImage held(const QImage &picture, int frame, QRandomGenerator &random,
            const std::function<QImage(const QImage &)> &light);

} // namespace GeneratedFaces
