/*
 * Shows an image file as a sheet. A change of source resolves the path and reads just the size for
 * the proportion; the pixels are decoded in draw(), at the raster's own resolution.
 */
#include "room/face/objects/FaceSprite.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQmlInfo>

FaceSprite::FaceSprite(QObject *parent)
    : FaceSheet(parent)
{
    connect(this, &FaceSprite::sourceChanged, this, &FaceSprite::_load);
}

void FaceSprite::draw(QPainter &painter, const QRectF &bounds)
{
    QImageReader reader(_file);
    reader.setScaledSize(bounds.size().toSize());
    painter.drawImage(bounds, reader.read());
}

void FaceSprite::_load()
{
    const QQmlContext *context = qmlContext(this);
    _file = QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(_source) : _source);
    const QSizeF size = QImageReader(_file).size();
    // A picture of 200 by 100 gives 0.5, so a width of 22 makes it 11 high. An unreadable one
    // gives 0, and without an explicit height the sheet is then empty and not painted.
    _proportion = size.isEmpty() ? 0 : size.height() / size.width();
    if (size.isEmpty() && !_source.isEmpty())
        qmlWarning(this) << "Cannot open " << _source.toString();
    redraw();
}
