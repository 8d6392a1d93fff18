#include "platform/engine/Application.h"
#include "room/QuilloRoom.h"
#include "support/drive/Requests.h"
#include "support/drive/StampedCamera.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <memory>

namespace {

/// Empty once the room has so many players, each with a picture.
QString whatIsMissing(int count)
{
    const QuilloRoom *room = QuilloRoom::instance();
    if (!room || room->uids().size() != count)
        return "the room's players are " + (room ? room->uids().join(", ") : QString());
    for (const QString &uid : room->uids()) {
        if (room->tile(uid)->frame().isNull())
            return "there is no picture of " + uid;
    }
    return {};
}

Json describeRoom(const Json &count)
{
    const QuilloRoom *room = QuilloRoom::instance();
    if (!room)
        return RemoteControl::failure("the main scene has not loaded");
    if (count.is_number()) {
        if (const QString missing = whatIsMissing(count.get<int>()); !missing.isEmpty())
            return RemoteControl::failure(missing);
        if (room->userIdsByUid().size() < room->uids().size())
            return RemoteControl::failure("not everyone has said who they are");
    }
    return {{"channelId", room->channelId()}, {"selfuid", room->selfuid()}, {"uids", room->uids()}};
}

/// Looks at the tiles each time the window has been drawn, so a frame that never reached the screen does not count.
Json watchTiles(QQuickWindow &window, double seconds)
{
    const QuilloRoom *room = QuilloRoom::instance();
    QMap<QString, qint64> shown;
    QMap<QString, int> frames;
    std::vector<int> latencies;

    const QObject watcher;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watcher, [&] {
        for (const QString &uid : room->uids()) {
            const QImage &frame = room->tile(uid)->frame();
            if (std::exchange(shown[uid], frame.cacheKey()) == frame.cacheKey())
                continue;
            ++frames[uid];
            if (uid != room->selfuid())
                latencies.push_back(StampedCamera::ageMs(frame));
        }
    });
    QElapsedTimer timer;
    for (timer.start(); timer.elapsed() < seconds * 1000;)
        RemoteControl::passFrame();

    Json rates = Json::array();
    for (const QString &uid : room->uids())
        rates.push_back(frames[uid] * 1000.0 / double(timer.elapsed()));
    return {{"fps", rates}, {"latenciesMs", latencies}};
}

} // namespace

void addRoomRequests(RemoteControl &remote, QQuickWindow &window)
{
    // {"room": true} tells who is there. {"room": 3, "seconds": S} waits for three, with their pictures and names.
    remote.add("room", [](const Json &request) {
        return RemoteControl::retry(request, 0, [&] { return describeRoom(request.at("room")); });
    });

    // From now on the camera films a moving face, and writes the time into every picture.
    remote.add("stampedCamera", [camera = std::shared_ptr<StampedCamera>()](const Json &request) mutable {
        camera = std::make_shared<StampedCamera>(request.at("stampedCamera").get<QString>());
        return Json();
    });
    remote.add("watchTiles", [&](const Json &request) { return watchTiles(window, request.at("seconds")); });

    // Opens a link, and gives the milliseconds until the room shows so many players.
    remote.add("timeLink", [](const Json &request) {
        QElapsedTimer timer;
        timer.start();
        Application::instance()->onLink.raise(request.at("timeLink").get<QString>());
        return RemoteControl::retry(request, 0, [&]() -> Json {
            const QString missing = whatIsMissing(request.at("players"));
            return missing.isEmpty() ? Json{{"ms", timer.elapsed()}} : RemoteControl::failure(missing);
        });
    });
}
