#include "platform/engine/Clock.h"
#include "support/Driver.h"
#include "support/drive/Requests.h"

#include <QDeadlineTimer>

void addClockRequests(RemoteControl &remote, Driver &driver)
{
    // Puts the device's date forward by so many minutes.
    remote.add("shiftClock", [](const Json &request) {
        Clock::instance()->setEpochMs(Clock::instance()->epochMs() + request.at("shiftClock").get<qint64>() * 60'000);
        return Json();
    });

    // Waits until an item shows, and tells when that was by a clock that all processes of the machine share.
    remote.add("timeShown", [&](const Json &request) {
        const auto name = request.at("timeShown").get<QString>();
        return RemoteControl::retry(request, 0, [&]() -> Json {
            const qint64 now = QDeadlineTimer::current().deadline();
            return driver.shows(name) ? Json{{"ms", now}} : RemoteControl::failure(name + " does not show");
        });
    });
}
