#pragma once

#include <QPainter>

#include <functional>

namespace Colour {
inline const QColor ink(0x22073a), white(0xffffff), pink(0xff6fd8), yellow(0xffd84d), orange(0xff8a3d), green(0x4fd18b),
    blue(0x5aa2ff), violet(0xa765f0), red(0xff4d6a), sky(0xbfe6ff), cream(0xfff1d6), wood(0xc98a52), grey(0x8d86a0),
    dusk(0x5a48b8);
}

/// The cartoon's all-purpose actor: a bean with googly eyes.
struct Bean
{
    QPointF feet;
    QColor colour = Colour::orange;
    double size = 1;
    /// Above 1 it is tall and thin, below 1 flat and wide.
    double stretch = 1;
    double tilt = 0;
    /// Where the pupils point, from -1 to 1 each way.
    QPointF gaze = {};
    /// The size of the eyes; 0 closes them.
    double eyes = 1;
    double mouthOpen = 0;
    double smile = 1;
    /// From hanging (-1) to raised (1).
    double arms = -0.6;
    double stride = 0;
};

/// Paints one frame of a clip, in thick ink outlines.
class Stage
{
public:
    static constexpr QSize size{640, 480};
    /// Where the floor begins, and where actors stand on it.
    static constexpr double horizon = 370, ground = 410;

    explicit Stage(QImage &frame);

    void fill(const QColor &colour);
    void scenery(const QColor &wall, const QColor &floor);
    void box(const QRectF &rect, const QColor &colour, double radius = 8);
    void oval(QPointF centre, double rx, double ry, const QColor &colour);
    void polygon(const QPolygonF &corners, const QColor &colour);
    void line(QPointF from, QPointF to, double width = 5, const QColor &colour = Colour::ink);
    void curve(QPointF from, QPointF control, QPointF to);
    void emoji(const QString &glyph, QPointF centre, double height, double tilt = 0);

    void eye(QPointF centre, double radius, QPointF gaze);
    /// Two legs that hang from `hip`.
    void legs(QPointF hip, double length, double stride);
    void bean(const Bean &bean);

    void words(const QString &text, QPointF centre, int height, const QColor &colour = Colour::white);
    void caption(const QString &text) { words(text, {320, 48}, 38); }
    /// A speech bubble whose tail ends at `speaker`.
    void say(const QString &text, QPointF speaker);

    /// Runs `paint` with the origin moved, turned by `tilt` degrees and scaled.
    void at(QPointF origin, double tilt, double scale, const std::function<void()> &paint);

private:
    void outlined(const QColor &colour);

    QPainter _painter;
};
