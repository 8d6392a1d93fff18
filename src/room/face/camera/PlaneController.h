#pragma once

#include "platform/camera/PicturePool.h"
#include "platform/engine/Component.h"

#include <QImage>

/// The camera's picture as it stands behind the face objects: upright, mirrored, and as high as the screen.
class PlaneController : public Component
{
    Q_OBJECT

public:
    PlaneController(QSize screen, QObject *parent);

    const QImage &picture();
    /// Paints the same picture over one of the screen's size, and says whether there was one to paint.
    bool paintPicture(QImage &canvas);
    /// What shows where there is no picture. Made only while it is needed.
    const QImage &backdrop();

protected:
    void start() override;

private:
    struct Texture;
    static void _paint(const Texture &texture, QImage &canvas);
    Texture _texture() const;

    QSize _screen;
    QImage _backdrop;
    QImage _picture;
    PicturePool _pictures;
    qint64 _textureKey = 0;
};
