#include "platform/camera/StillPicture.h"

#include "platform/engine/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

namespace {

// A drawing is rendered at the size it is shown at, which keeps it sharp.
QImage renderDrawing(const QString &file, QSize size)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // Qt drops a radial gradient that leaves its radius at the default, and with it whatever the gradient fills.
    static const QRegularExpression withoutRadius(QStringLiteral(R"(<radialGradient(?![^>]*\sr\s*=))"));
    QByteArray svg = QString::fromUtf8(source.readAll()).replace(withoutRadius, R"(<radialGradient r="0.5")").toUtf8();

    QBuffer buffer(&svg);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatioByExpanding).boundedTo(size * 8));
    return reader.read();
}

} // namespace

QImage readStillPicture(const QString &file, QSize size)
{
    QFile source(file);
    const bool isDrawing = QImageReader(file).format() == "svg";
    const QImage whole = isDrawing ? renderDrawing(file, size)
                                   : (source.open(QIODevice::ReadOnly) ? readPicture(source.readAll()) : QImage());
    if (whole.isNull())
        return {};

    QRect middle({}, size.scaled(whole.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(whole.rect().center());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter(&picture).drawImage(0, 0,
                                 whole.copy(middle).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}
