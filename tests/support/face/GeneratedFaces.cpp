#include "support/face/GeneratedFaces.h"

#include "support/face/DrawnFaces.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Painted on a 480 x 640 canvas, then scaled to fill DrawnFaces::size.
constexpr qreal middle = 240;
constexpr qreal faceHalfWidth = 120;
constexpr qreal mouthY = 392;
// From the outer corner of one eye to that of the other.
constexpr qreal eyeSpan = 156;

// The head is taken as round, so a turn moves each point by its depth; the nose stands out further.
struct Turn
{
    qreal radians;
    qreal halfWidth;

    QPointF map(QPointF point, qreal extraDepth = 0) const
    {
        const qreal across = (point.x() - middle) / halfWidth;
        const qreal depth = halfWidth * 0.9 * std::sqrt(qMax(0.0, 1 - across * across)) + extraDepth;
        return {middle + (point.x() - middle) * std::cos(radians) + depth * std::sin(radians), point.y()};
    }

    QPainterPath map(QPainterPath path, qreal extraDepth = 0) const
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF to = map(QPointF(path.elementAt(i)), extraDepth);
            path.setElementPositionAt(i, to.x(), to.y());
        }
        return path;
    }
};

// The upper edge is one curve; the lower one is flat along the bottom when the mouth is open.
QPainterPath mouthOutline(qreal halfWidth, qreal cornerY, qreal topY, qreal bottomY, bool isOpen = false)
{
    QPainterPath path({middle - halfWidth, cornerY});
    path.quadTo(middle, topY, middle + halfWidth, cornerY);
    if (isOpen) {
        path.quadTo(middle + halfWidth * 0.65, bottomY, middle, bottomY);
        path.quadTo(middle - halfWidth * 0.65, bottomY, middle - halfWidth, cornerY);
    } else {
        path.quadTo(middle, bottomY, middle - halfWidth, cornerY);
    }
    return path;
}

void paintMouth(QPainter &painter, const Turn &turn, const GeneratedFaces::Look &look,
                GeneratedFaces::Expression expression, QPointF cornersMoved)
{
    using enum GeneratedFaces::Expression;
    const QColor red(0xb5605a);
    const QColor darkSkin = look.skin.darker(140);
    const QColor lips((red.red() + darkSkin.red()) / 2, (red.green() + darkSkin.green()) / 2,
                      (red.blue() + darkSkin.blue()) / 2);
    const QColor lipLine = look.skin.darker(260);
    const qreal halfWidth = 40 * look.mouthWidth;
    painter.setPen(Qt::NoPen);
    // A closed mouth: the lips, and the line between them through `lineY`.
    const auto paintClosed
        = [&](const QColor &colour, qreal wide, qreal cornerY, qreal topY, qreal bottomY, qreal lineY) {
              painter.setBrush(colour);
              painter.drawPath(turn.map(mouthOutline(wide, cornerY, topY, bottomY)));
              painter.setPen(QPen(lipLine, 3));
              painter.setBrush(Qt::NoBrush);
              QPainterPath line({middle - wide, cornerY});
              line.quadTo(middle, lineY, middle + wide, cornerY);
              painter.drawPath(turn.map(line));
          };
    if (expression == Crying) {
        // Pressed together and stretched: thin pale lips, their corners pulled out level with the middle.
        const qreal lineY = mouthY + 16;
        const QColor pale((lips.red() + 3 * 0xe6) / 4, (lips.green() + 3 * 0xdd) / 4, (lips.blue() + 3 * 0xd8) / 4);
        paintClosed(pale, halfWidth + 24, mouthY, lineY - 12 * look.lips, lineY + 12 * look.lips, lineY + 4);
        return;
    }
    if (expression == Surprised) {
        // The jaw dropped: the lips round about a dark mouth, taller than it is wide.
        const QPointF mouth = turn.map(QPointF(middle, mouthY + 18));
        painter.setBrush(lips);
        painter.drawEllipse(mouth, 0.75 * halfWidth + 9, 19 + 8 * look.lips);
        painter.setBrush(QColor(0x2a0a0a));
        painter.drawEllipse(mouth, 0.75 * halfWidth, 15);
        return;
    }
    if (expression == PartedSmile) {
        // Lips a little wider than at rest, apart on a band of upper teeth over the dark of the mouth.
        const qreal wide = halfWidth + 7;
        const qreal cornerY = mouthY - 6;
        const qreal topY = mouthY - 10;
        const qreal bottomY = mouthY + 10;
        painter.setBrush(lips);
        painter.drawPath(
            turn.map(mouthOutline(wide + 2, cornerY, topY - 12 * look.lips, bottomY + 12 * look.lips, true)));
        const QPainterPath inside = turn.map(mouthOutline(wide - 6, cornerY + 2, topY, bottomY, true));
        painter.setBrush(QColor(0x2a0a0a));
        painter.drawPath(inside);
        painter.setBrush(look.teeth);
        painter.setClipPath(inside);
        painter.drawRect(QRectF(0, topY - 20, 480, bottomY - 8 - (topY - 20)));
        painter.setClipping(false);
        return;
    }
    if (expression == Neutral) {
        paintClosed(lips, halfWidth + cornersMoved.x() * eyeSpan, mouthY - cornersMoved.y() * eyeSpan,
                    mouthY - 12 * look.lips, mouthY + 20 * look.lips, mouthY + 3);
        return;
    }
    // A laugh widens the mouth and draws its corners up; a grimace draws them down. Both bare the teeth. A level laugh
    // lifts the whole mouth with its corners.
    const bool isLaugh = expression == Laughing || expression == LevelLaugh;
    const qreal lifted = expression == LevelLaugh ? 30 : 0;
    const qreal wide = halfWidth + (expression == LevelLaugh ? 18 : isLaugh ? 22 : 16);
    const qreal cornerY = mouthY + (isLaugh ? -18 : 14);
    const qreal topY = mouthY - (isLaugh ? 2 : 22) - lifted;
    const qreal bottomY = mouthY + (isLaugh ? 22 : 18) - lifted;
    painter.setBrush(lips);
    painter.drawPath(turn.map(mouthOutline(wide + 2, cornerY, topY - 12 * look.lips, bottomY + 8 * look.lips, true)));
    const QPainterPath inside = turn.map(mouthOutline(wide - 8, cornerY + 3, topY, bottomY, true));
    painter.setBrush(QColor(0x2a0a0a));
    painter.drawPath(inside);
    painter.setBrush(look.teeth);
    painter.setPen(QPen(lipLine, 2));
    painter.setClipPath(inside);
    painter.drawRect(QRectF(0, topY - 20, 480, bottomY - 5 - (topY - 20)));
    painter.setClipping(false);
}

void paintEye(QPainter &painter, const Turn &turn, qreal x, const QColor &dark, const QColor &skin, bool isCrying)
{
    const qreal inwards = x < middle ? 1 : -1;
    if (isCrying) {
        // Squeezed shut: the lids meet in a line over a shadowed hollow, with creases out from the outer corner. A lid
        // line drawn any higher, or a fold drawn over it, leaves the tracker's eyes half open.
        QPainterPath lid({x - 28, 266});
        lid.quadTo(x, 250, x + 28, 266);
        lid.quadTo(x, 276, x - 28, 266);
        painter.setPen(Qt::NoPen);
        painter.setBrush(skin.darker(118));
        painter.drawPath(turn.map(lid));
        QPainterPath lashes({x - 26, 268});
        lashes.quadTo(x, 262, x + 26, 268);
        painter.setPen(QPen(dark, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(turn.map(lashes));
        painter.setPen(QPen(skin.darker(150), 2));
        const qreal outer = x - 30 * inwards;
        for (const qreal dy : {-6.0, 2.0, 10.0}) {
            QPainterPath crease({outer, 266 + dy / 2});
            crease.lineTo(outer - 14 * inwards, 266 + dy);
            painter.drawPath(turn.map(crease));
        }
    } else {
        QPainterPath white({x - 26, 270});
        white.quadTo(x, 250, x + 26, 270);
        white.quadTo(x, 284, x - 26, 270);
        painter.setPen(QPen(dark, 3));
        painter.setBrush(Qt::white);
        painter.drawPath(turn.map(white));
        painter.setPen(Qt::NoPen);
        painter.setBrush(dark);
        painter.drawEllipse(turn.map(QPointF(x, 268)), 10, 10);
    }
    // The inner end of a crying brow is drawn up and towards the other, its outer end down.
    const QPointF outer(x - 30 * inwards, isCrying ? 246 : 240);
    const QPointF inner(x + (isCrying ? 20 : 30) * inwards, isCrying ? 206 : 240);
    QPainterPath brow(outer);
    brow.quadTo(QPointF(x + (isCrying ? 4 * inwards : 0), isCrying ? 236 : 224), inner);
    painter.setPen(QPen(dark, 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(turn.map(brow));
}

// The folds of a cry: across the middle of the forehead over the raised brows, and down from the nose past the corners.
void paintCryingFolds(QPainter &painter, const Turn &turn, const QColor &skin)
{
    painter.setPen(QPen(skin.darker(135), 3));
    painter.setBrush(Qt::NoBrush);
    for (const qreal y : {180.0, 192.0}) {
        QPainterPath line({middle - 26, y + 4});
        line.quadTo(middle, y - 4, middle + 26, y + 4);
        painter.drawPath(turn.map(line));
    }
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath fold({middle + side * 22, 336});
        fold.quadTo(middle + side * 62, 360, middle + side * 70, 420);
        painter.drawPath(turn.map(fold));
    }
}

} // namespace

QList<GeneratedFaces::Look> GeneratedFaces::looks()
{
    const QColor pale(0xf3d3bf), olive(0xc99a6e), brown(0x9a6842), dark(0x5e3a24);
    return {
        {.name = "average"},
        {.name = "wide mouth", .mouthWidth = 1.2},
        {.name = "narrow mouth", .mouthWidth = 0.8},
        {.name = "full lips", .lips = 1.6},
        {.name = "thin lips", .lips = 0.6},
        {.name = "round face", .faceWidth = 1.12, .faceLength = 0.95},
        {.name = "long face", .faceWidth = 0.9, .faceLength = 1.1},
        {.name = "pale", .skin = pale},
        {.name = "olive, wide mouth", .skin = olive, .mouthWidth = 1.2},
        {.name = "brown", .skin = brown},
        {.name = "dark, full lips", .skin = dark, .lips = 1.4},
        {.name = "beard", .hasBeard = true},
        {.name = "dark, beard", .skin = dark, .hasBeard = true},
        {.name = "glasses", .hasGlasses = true},
        {.name = "dim", .light = 0.4},
        {.name = "dark, dim", .skin = dark, .light = 0.5},
        {.name = "lit from the side", .isLitFromSide = true},
        {.name = "turned right", .turn = 20},
        {.name = "turned left, wide mouth", .mouthWidth = 1.15, .turn = -20},
        {.name = "glasses, beard, dim, turned",
         .skin = olive,
         .hasBeard = true,
         .hasGlasses = true,
         .light = 0.5,
         .turn = 15},
    };
}

QImage GeneratedFaces::picture(const Look &look, Expression expression, QPointF cornersMoved)
{
    QImage canvas(DrawnFaces::size, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // As the drawings are scaled to fill the picture.
    painter.translate(-90, 0);
    painter.scale(1.5, 1.5);
    painter.fillRect(QRectF(0, 0, 480, 640), QColor(0x8fb3c9));

    const Turn turn{qDegreesToRadians(look.turn), faceHalfWidth * look.faceWidth};
    const QColor hair(0x3a2418);
    const QColor shade = look.skin.darker(125);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(QRectF(190, 420, 100, 130));
    painter.setBrush(QColor(0x335566));
    painter.drawEllipse(QPointF(240, 650), 210, 130);
    painter.setBrush(hair);
    painter.drawEllipse(turn.map(QPointF(240, 230)), 135 * look.faceWidth, 130);

    const qreal half = faceHalfWidth * look.faceWidth;
    const qreal chin = 270 + 198 * look.faceLength;
    QPainterPath face({middle - half, 270});
    face.quadTo(middle - half, 150, middle, 150);
    face.quadTo(middle + half, 150, middle + half, 270);
    face.quadTo(middle + half - 5, chin - 18, middle, chin);
    face.quadTo(middle - half + 5, chin - 18, middle - half, 270);
    QRadialGradient skin(turn.map(QPointF(240, 300)), half * 1.2);
    skin.setColorAt(0.5, look.skin);
    skin.setColorAt(1, shade);
    painter.setBrush(skin);
    const QPainterPath turnedFace = turn.map(face);
    painter.drawPath(turnedFace);

    if (look.hasBeard) {
        QPainterPath beard({middle - half + 4, 330});
        beard.quadTo(middle - half + 10, chin + 10, middle, chin + 14);
        beard.quadTo(middle + half - 10, chin + 10, middle + half - 4, 330);
        beard.lineTo(middle + 60, 352);
        beard.quadTo(middle, 342, middle - 60, 352);
        beard.closeSubpath();
        painter.setBrush(look.skin.darker(220));
        painter.drawPath(turn.map(beard));
    }

    const bool isCrying = expression == Expression::Crying;
    paintEye(painter, turn, 188, hair, look.skin, isCrying);
    paintEye(painter, turn, 292, hair, look.skin, isCrying);
    if (isCrying)
        paintCryingFolds(painter, turn, look.skin);
    QPainterPath nose({228, 280});
    nose.lineTo(216, 340);
    nose.quadTo(240, 356, 264, 340);
    nose.lineTo(252, 280);
    painter.setPen(QPen(shade.darker(110), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(turn.map(nose, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.skin.darker(200));
    painter.drawEllipse(turn.map(QPointF(228, 343), 30), 6, 3);
    painter.drawEllipse(turn.map(QPointF(252, 343), 30), 6, 3);

    paintMouth(painter, turn, look, expression, cornersMoved);

    if (look.hasGlasses) {
        painter.setPen(QPen(QColor(0x222222), 5));
        painter.setBrush(QColor(255, 255, 255, 30));
        for (const qreal x : {188.0, 292.0})
            painter.drawEllipse(turn.map(QPointF(x, 268)), 38 * std::cos(turn.radians), 30);
        painter.drawLine(turn.map(QPointF(226, 264)), turn.map(QPointF(254, 264)));
    }
    if (look.isLitFromSide) {
        QLinearGradient side(120, 0, 360, 0);
        side.setColorAt(0, QColor(0, 0, 0, 0));
        side.setColorAt(1, QColor(0, 0, 0, 130));
        painter.fillRect(QRectF(0, 0, 480, 640), side);
    }
    if (look.light < 1)
        painter.fillRect(QRectF(0, 0, 480, 640), QColor(0, 0, 0, int(255 * (1 - look.light))));
    return canvas;
}

QImage GeneratedFaces::held(const QImage &picture, int frame, QRandomGenerator &random)
{
    return held(picture, frame, random, {});
}

QImage GeneratedFaces::held(const QImage &picture, int frame, QRandomGenerator &random,
                            const std::function<QImage(const QImage &)> &light)
{
    const qreal seconds = frame / 30.0;
    QImage moved = DrawnFaces::moved(picture,
                                     DrawnFaces::movement({6 * std::sin(seconds * 1.3), 4 * std::sin(seconds * 0.7)},
                                                          3 * std::sin(seconds), 1 + 0.02 * std::sin(seconds * 0.4)));
    if (light)
        moved = light(moved);
    // Drawn afresh for each frame, the noise would cost more than the tracking; a long strip of it, read from a random
    // place, is as good.
    static const QList<int> noise = [] {
        QRandomGenerator strip(7);
        QList<int> values(1 << 16);
        for (int &value : values)
            value = strip.bounded(-6, 7);
        return values;
    }();
    qsizetype at = random.bounded(int(noise.size()));
    for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(moved.bits()), size_t(moved.sizeInBytes()) / 4)) {
        const auto noisy = [&](int channel) { return qBound(0, channel + noise[at++ % noise.size()], 255); };
        pixel = qRgb(noisy(qRed(pixel)), noisy(qGreen(pixel)), noisy(qBlue(pixel)));
    }
    return moved;
}
