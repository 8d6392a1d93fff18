/*
 * Loads pictures by url, caches them, and joins requests for the same url into one download.
 * `_waiting` holds the callbacks of a running download: a good picture runs them, a bad answer
 * drops them, and no answer moves them to `_unanswered`, to be asked again once the backend is
 * back.
 */
#include "core/media/MediaController.h"

#include "core/events/EventManager.h"
#include "core/net/LoadState.h"
#include "platform/base/Addresses.h"
#include "platform/engine/Pictures.h"
#include "platform/net/HttpClient.h"

#include <QDebug>
#include <QRandomGenerator>

namespace {

/// A picture is larger than a request's reply; past this, it is left out as one that is not there.
constexpr double pictureDeadlineSeconds = 10;

void logError(const QString &url, const QString &error)
{
    qInfo().noquote() << "[MediaController] error:" << url << error;
}

} // namespace

void MediaController::loadImage(const QString &url, Callback<QImage> onLoaded)
{
    if (!isWebAddress(QUrl(url)))
        return logError(url, "not a web address");
    // A copy is passed because the cache owns its picture and may delete it if the callback leads
    // to another insert.
    if (const QImage *picture = _pictures.object(url))
        return onLoaded(QImage(*picture));

    auto &waiting = _waiting[url];
    waiting.append(std::move(onLoaded));
    // Only the first caller sends a request; a second one makes the size 2 and just waits.
    if (waiting.size() > 1)
        return;

    const auto onResponse = [this, url](const std::optional<HttpResponse> &response) {
        if (!response)
            _onUnanswered(url);
        else if (!response->isSuccess())
            _onDownloaded(url, {}, QString("status %1").arg(response->status));
        else
            decodePicture(response->body, shownSize,
                          {this, [this, url](const QImage &picture) { _onDownloaded(url, picture, "not a picture"); }});
    };
    HttpClient::instance()->send({"GET", url, {}, {}, {}, pictureDeadlineSeconds},
                                 Callback<std::optional<HttpResponse>>{this, onResponse});
}

void MediaController::_onDownloaded(const QString &url, const QImage &picture, const QString &error)
{
    // Taken out before any callback runs, and on failure too: a list left behind would make later
    // requests wait for a download that is not running.
    const auto waiting = _waiting.take(url);
    if (picture.isNull())
        return logError(url, error);

    qInfo().noquote() << "[MediaController] loadImage url:" << url;
    // The cost is the size in bytes. The cache may drop a picture at once if it is too large, so
    // the callbacks get `picture` itself.
    _pictures.insert(url, new QImage(picture), picture.sizeInBytes());
    for (const auto &onLoaded : waiting)
        onLoaded(picture);
}

void MediaController::_onUnanswered(const QString &url)
{
    logError(url, "no answer");
    _unanswered[url] += _waiting.take(url);
    // Listens once only; a listener for each failure would repeat the whole round of requests.
    if (std::exchange(_isListening, true))
        return;
    if (EventManager *bus = EventManager::instance())
        bus->eventBackendBack.addListener(this, [this] { _askAgain(); });
}

// Spread as the lists' reloads are, so that a party's apps don't all ask at once.
void MediaController::_askAgain()
{
    _timer.after(QRandomGenerator::global()->bounded(LoadState::reloadSpread), [this] {
        // The map is emptied first, because a request that fails again puts its url back for the
        // next round.
        for (auto [url, waiting] : std::exchange(_unanswered, {}).asKeyValueRange()) {
            for (Callback<QImage> &onLoaded : waiting) {
                if (onLoaded)
                    loadImage(url, std::move(onLoaded));
            }
        }
    });
}
