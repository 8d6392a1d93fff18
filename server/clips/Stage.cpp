/*
 * Paints a single frame through a painter that stays open on the caller's image for as long as the
 * Stage lives, so the image must outlive it. Simple shapes set their own pen and brush before
 * drawing, and the actors are put together from those shapes. Placement goes through at(), whose
 * transforms nest, so all the drawing calls also work inside a moved, turned or scaled group.
 */
#include "Stage.h"

#include <QHash>
#include <QPainterPath>

namespace {

// Round joins keep thick outlines from growing spikes at sharp corners.
QPen pen(const QColor &colour, double width)
{
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QFont font(const QString &family, int height)
{
    QFont result(family);
    result.setPixelSize(height);
    return result;
}

/// Lettering as a shape, centred on the origin.
QPainterPath lettering(const QString &text, int height)
{
    QFont bold = font("Quicksand", height);
    bold.setBold(true);
    QPainterPath path;
    // Keeps places where the outlines of a letter overlap filled; the default rule would leave
    // holes there.
    path.setFillRule(Qt::WindingFill);
    path.addText(-QFontMetricsF(bold).horizontalAdvance(text) / 2, height * 0.35, bold, text);
    return path;
}

/// Colour glyphs are bitmaps, which turn and scale well only as images.
QImage picture(const QString &glyph)
{
    static QHash<QString, QImage> pictures;
    // A new glyph gets a null image here, which is how the next line knows to draw it. Later calls
    // reuse the picture.
    QImage &image = pictures[glyph];
    if (image.isNull()) {
        image = QImage(140, 140, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font("Noto Color Emoji", 109));
        painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    }
    return image;
}

} // namespace

Stage::Stage(QImage &frame)
    : _painter(&frame)
{
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

// Follows the current transform, so within at() it paints a turned card and not the whole frame.
void Stage::fill(const QColor &colour)
{
    _painter.fillRect(QRect({}, size), colour);
}

void Stage::scenery(const QColor &wall, const QColor &floor)
{
    fill(wall);
    _painter.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon), floor);
    line({0, horizon}, {double(size.width()), horizon}, 4);
}

void Stage::box(const QRectF &rect, const QColor &colour, double radius)
{
    outlined(colour);
    _painter.drawRoundedRect(rect, radius, radius);
}

void Stage::oval(QPointF centre, double rx, double ry, const QColor &colour)
{
    outlined(colour);
    _painter.drawEllipse(centre, rx, ry);
}

void Stage::polygon(const QPolygonF &corners, const QColor &colour)
{
    outlined(colour);
    _painter.drawPolygon(corners);
}

void Stage::line(QPointF from, QPointF to, double width, const QColor &colour)
{
    _painter.setPen(pen(colour, width));
    _painter.drawLine(from, to);
}

// Stroked directly, so the brush left by an earlier shape can't fill the curve.
void Stage::curve(QPointF from, QPointF control, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    _painter.strokePath(path, pen(Colour::ink, 5));
}

// The height is that of the whole 140 pixel picture, margins included, so 70 means a scale of 0.5.
// Drawing it around the origin makes it turn about its middle.
void Stage::emoji(const QString &glyph, QPointF centre, double height, double tilt)
{
    const QImage image = picture(glyph);
    at(centre, tilt, height / image.height(), [&] { _painter.drawImage(-QRectF(image.rect()).center(), image); });
}

void Stage::eye(QPointF centre, double radius, QPointF gaze)
{
    oval(centre, radius, radius, Colour::white);
    oval(centre + gaze * radius * 0.52, 3.5, 3.5, Colour::ink);
}

// The feet mirror each other: at stride 0 they are 17 out from the middle, at 1 they have crossed
// over by 9, at -1 they are 43 out.
void Stage::legs(QPointF hip, double length, double stride)
{
    for (const int side : {-1, 1}) {
        const QPointF foot = hip + QPointF(side * (17 - 26 * stride), length);
        line(hip + QPointF(side * 15, 0), foot, 6);
        oval(foot + QPointF(side * 5, 0), 10, 3, Colour::ink);
    }
}

void Stage::bean(const Bean &bean)
{
    at(bean.feet, 0, bean.size, [&] {
        // Dividing the width by the root makes a flat bean wider: a stretch of 0.25 doubles the
        // width. It must be above zero. The origin is still at the feet, so they stay put while
        // the body squashes.
        _painter.scale(1 / std::sqrt(bean.stretch), bean.stretch);
        // From here on the origin is the belly, so that a bean spins about its middle.
        _painter.translate(0, -90);
        _painter.rotate(bean.tilt);
        // The legs reach 55 + 35 = 90 below the belly, back to `feet`. They and the arms come
        // before the body, which hides where they join.
        legs({0, 55}, 35, bean.stride);
        for (const double side : {-1, 1})
            curve({side * 45, 10}, {side * 72, 10 - 8 * bean.arms}, {side * 76, 10 - 52 * bean.arms});
        box({-50, -70, 100, 132}, bean.colour, 50);

        // The eyes differ on purpose, with radii 16 and 20 at size 1. Wide ones move apart: at 1.4
        // the offset grows from 20 to 25.2.
        for (const double side : {-1, 1}) {
            const QPointF centre(side * 20 * std::max(1.0, bean.eyes * 0.9), -28);
            if (bean.eyes > 0)
                eye(centre, (18 + 2 * side) * bean.eyes, bean.gaze);
            else
                curve(centre - QPointF(11, 0), centre + QPointF(0, 12), centre + QPointF(11, 0));
        }
        // An open mouth replaces the smile, so `smile` counts only up to this limit.
        if (bean.mouthOpen > 0.05)
            oval({0, 22}, 10 + 9 * bean.mouthOpen, 19 * bean.mouthOpen, Colour::red.darker(170));
        else
            curve({-18, 16}, {0, 16 + 20 * bean.smile}, {18, 16});
    });
}

void Stage::words(const QString &text, QPointF centre, int height, const QColor &colour)
{
    const QPainterPath path = lettering(text, height).translated(centre);
    // Stroked first, so the fill covers the inner half of the outline and the letters keep their
    // full shape.
    _painter.strokePath(path, pen(Colour::ink, height / 4.5));
    _painter.fillPath(path, colour);
}

void Stage::say(const QString &text, QPointF speaker)
{
    const QPainterPath path = lettering(text, 30);
    const double half = path.boundingRect().width() / 2 + 24;
    // Keeps the bubble 12 inside the frame while the tail still points at the speaker. The text
    // may be at most 568 wide, or the limits of the clamp would cross.
    const QPointF centre(std::clamp(speaker.x(), half + 12, size.width() - half - 12), speaker.y() - 56);

    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(centre - QPointF(half, 30), centre + QPointF(half, 30)), 24, 24);
    QPainterPath tail;
    // The base of the tail lies 14 inside the bubble, so uniting the two leaves one outline
    // without a seam.
    tail.addPolygon(QPolygonF({speaker, speaker + QPointF(-16, -40), speaker + QPointF(16, -40)}));
    outlined(Colour::white);
    _painter.drawPath(bubble.united(tail));
    _painter.fillPath(path.translated(centre), Colour::ink);
}

// Scaling comes last, so `origin` is in the caller's units. Restoring also brings back the pen and
// brush.
void Stage::at(QPointF origin, double tilt, double scale, const std::function<void()> &paint)
{
    _painter.save();
    _painter.translate(origin);
    _painter.rotate(tilt);
    _painter.scale(scale, scale);
    paint();
    _painter.restore();
}

void Stage::outlined(const QColor &colour)
{
    _painter.setPen(pen(Colour::ink, 4.5));
    _painter.setBrush(colour);
}
