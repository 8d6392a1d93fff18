/*
 * Shows pictures through Avatar, whether they come from a download, from the device or from an
 * empty address.
 */
#include "core/media/RemotePicture.h"

#include "core/media/MediaController.h"

RemotePicture::RemotePicture(QQuickItem *parent)
    : Avatar(parent)
{
    setRadius(0);
}

void RemotePicture::setUrl(const QString &url)
{
    if (url == _url)
        return;
    _url = url;
    if (url.isEmpty()) {
        setTexture({});
    } else {
        // Must come before loadImage, which calls back at once for a picture it has; afterwards,
        // this would hide it again.
        _setReady(false);
        const auto onLoaded = [this, request = ++_request](const QImage &picture) {
            if (request == _request)
                setTexture(picture);
        };
        MediaController::instance()->loadImage(url, {this, onLoaded});
    }
    Q_EMIT urlChanged();
}

void RemotePicture::setTexture(const QImage &picture)
{
    // A download still under way now holds an older number, so it can't replace this picture.
    ++_request;
    setImage(picture);
    _setReady(true);
}

void RemotePicture::paint(QPainter *painter)
{
    if (_isReady)
        Avatar::paint(painter);
}

void RemotePicture::_setReady(bool isReady)
{
    if (std::exchange(_isReady, isReady) == isReady)
        return;
    update();
    Q_EMIT readyChanged();
}
