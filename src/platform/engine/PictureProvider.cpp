#include "platform/engine/PictureProvider.h"

#include "platform/engine/Pictures.h"

#include <QThreadPool>
#include <QUrl>

namespace {

class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(const QString &path, QSize requested)
    {
        // Large enough to cover the size asked for, as QML's own reader does.
        const auto sized = [requested](QSize size) {
            if (requested.width() <= 0 || requested.height() <= 0)
                return shownSize(size);
            return size.scaled(requested, Qt::KeepAspectRatioByExpanding).boundedTo(size).expandedTo({1, 1});
        };
        // Not on the picture threads: a folder of thumbnails would hold up the picture the player chose. The response
        // lives until it says it is finished.
        QThreadPool::globalInstance()->start([this, path, sized] {
            _picture = readPictureFile(path, sized);
            Q_EMIT finished();
        });
    }

    // One that can't be used is an empty picture, not an error: it is the player's file, and the log's warnings are
    // for the app's own faults.
    QQuickTextureFactory *textureFactory() const override
    {
        return _picture.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(_picture);
    }

private:
    QImage _picture;
};

} // namespace

QQuickImageResponse *PictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new PictureResponse(QUrl::fromPercentEncoding(id.toUtf8()), requestedSize);
}
