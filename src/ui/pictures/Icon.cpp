/*
 * Loads an SVG from the resources, puts the colour into its text and renders it. draw() does this
 * for any painter, and paint() adds the turn.
 */
#include "ui/pictures/Icon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

Icon::Icon(QQuickItem *parent)
    : PaintedItem(parent)
{
    setImplicitSize(_size, _size);
    connect(this, &Icon::changed, this, [this] { update(); });
    connect(this, &Icon::sizeChanged, this, [this] { setImplicitSize(_size, _size); });
}

void Icon::draw(QPainter &painter, const QString &name, const QColor &color, const QRectF &bounds)
{
    QFile file(QStringLiteral(":/zib/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[Icon] no icon is called" << name;
        return;
    }
    QSvgRenderer svg(file.readAll().replace("currentColor", color.name().toLatin1()));
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    painter.save();
    // The colour's name carries no alpha, so that goes into the opacity: an alpha of 0.5 on a
    // painter at 0.5 gives 0.25.
    painter.setOpacity(painter.opacity() * color.alphaF());
    svg.render(&painter, bounds);
    painter.restore();
}

void Icon::paint(QPainter *painter)
{
    if (_name.isEmpty())
        return;
    // A painter rotates about its origin, so the centre is moved there: at size 48 the icon is
    // drawn from -24 to 24.
    const QPointF centre = boundingRect().center();
    painter->translate(centre);
    painter->rotate(_angle);
    draw(*painter, _name, _color, boundingRect().translated(-centre));
}
