/*
 * Translates the requests of a remote control into calls on the driver, as a player would act and
 * look. Each handler reads its arguments from the request and returns Json: null or data for
 * success, a failure with a message otherwise. Those that may have to wait hand their attempt to a
 * retry, and the handlers keep a reference to the driver, which must outlive them.
 */
#include "platform/engine/Application.h"
#include "support/Driver.h"
#include "support/drive/Requests.h"

namespace {

// In seconds, for "wait" and "gone" when the request names no time of its own.
constexpr double defaultWait = 10;

Json toAnswer(const Driver::Result &result)
{
    return result ? Json() : RemoteControl::failure(result.error);
}

QString textOf(const Json &request, const char *key)
{
    // A missing key throws, where operator[] would not tell it from a null.
    return request.at(key).get<QString>();
}

Json look(Driver &driver, const QString &name, const QString &wanted)
{
    if (!driver.shows(name))
        return RemoteControl::failure(name + " does not show");
    const QString text = driver.text(name);
    // A part of the text is enough: "Room" matches "Room 5". The failure quotes what does show,
    // for the reader of a failed test.
    if (!text.contains(wanted))
        return RemoteControl::failure(QString("%1 shows \"%2\"").arg(name, text));
    // Rounded to whole pixels, and sent as x, y, width, height.
    const QRect rect = driver.rect(name).toRect();
    return {{"text", text}, {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}}};
}

} // namespace

void addPlayerRequests(RemoteControl &remote, Driver &driver)
{
    remote.add("screen", [&](const Json &) { return Json{{"items", driver.screen()}}; });
    remote.add("shot", [&](const Json &request) { return toAnswer(driver.shot(textOf(request, "shot"))); });
    remote.add("key", [&](const Json &request) { return toAnswer(driver.press(textOf(request, "key"))); });

    // With "seconds", these two wait for their control.
    remote.add("tap", [&](const Json &request) {
        return RemoteControl::retry(request, 0, [&] { return toAnswer(driver.tap(textOf(request, "tap"))); });
    });
    remote.add("type", [&](const Json &request) {
        return RemoteControl::retry(
            request, 0, [&] { return toAnswer(driver.type(textOf(request, "type"), textOf(request, "text"))); });
    });
    remote.add("drag", [&](const Json &request) {
        // "by" is a pair such as [0, -200], the distance to drag.
        const auto [x, y] = request.at("by").get<std::pair<double, double>>();
        // Here "seconds" goes to the drag itself and is no time to wait for the control.
        return toAnswer(driver.drag(textOf(request, "drag"), {x, y}, request.value("seconds", 0.3)));
    });

    remote.add("wait", [&](const Json &request) {
        return RemoteControl::retry(request, defaultWait, [&] {
            // Without a "text" it is enough that the item shows.
            return look(driver, textOf(request, "wait"), request.value("text", QString()));
        });
    });
    remote.add("gone", [&](const Json &request) {
        const QString name = textOf(request, "gone");
        // Succeeds at once for an item that never showed, so it proves a disappearance only after
        // a "wait" for the same name.
        return RemoteControl::retry(request, defaultWait, [&] {
            return driver.shows(name) ? RemoteControl::failure(name + " still shows") : Json();
        });
    });

    remote.add("link", [](const Json &request) {
        // Raises the application's own event, so its listeners hear the link as they would any
        // other.
        Application::instance()->onLink.raise(textOf(request, "link"));
        return Json();
    });
    remote.add("focus", [](const Json &request) {
        Application::instance()->setFocus(request.at("focus").get<bool>());
        return Json();
    });
}
