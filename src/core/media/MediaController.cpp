#include "core/media/MediaController.h"

#include "platform/base/Addresses.h"
#include "platform/engine/Pictures.h"
#include "platform/net/HttpClient.h"

#include <QDebug>

namespace {

/// Nothing is shown larger than the canvas is high.
constexpr QSize largestPicture{1334, 1334};

void logError(const QString &url, const QString &error)
{
    qInfo().noquote() << "[MediaController] error:" << url << error;
}

QImage decode(QByteArray bytes)
{
    return readPicture(std::move(bytes), [](QSize size) {
        return size.boundedTo(largestPicture) != size ? size.scaled(largestPicture, Qt::KeepAspectRatio) : size;
    });
}

} // namespace

void MediaController::loadImage(const QString &url, Callback<QImage> onLoaded)
{
    if (!isWebAddress(QUrl(url)))
        return logError(url, "not a web address");
    if (const QImage *picture = _pictures.object(url))
        return onLoaded(QImage(*picture));

    auto &waiting = _waiting[url];
    waiting.append(std::move(onLoaded));
    if (waiting.size() > 1)
        return;

    const auto onResponse = [this, url](const std::optional<HttpResponse> &response) {
        if (!response)
            _onDownloaded(url, {}, "connection error");
        else if (!response->isSuccess())
            _onDownloaded(url, {}, QString("status %1").arg(response->status));
        else
            _onDownloaded(url, decode(response->body), "not a picture");
    };
    HttpClient::instance()->send({"GET", url}, Callback<std::optional<HttpResponse>>{this, onResponse});
}

void MediaController::_onDownloaded(const QString &url, const QImage &picture, const QString &error)
{
    const auto waiting = _waiting.take(url);
    if (picture.isNull())
        return logError(url, error);

    qInfo().noquote() << "[MediaController] loadImage url:" << url;
    _pictures.insert(url, new QImage(picture), picture.sizeInBytes());
    for (const auto &onLoaded : waiting)
        onLoaded(picture);
}
