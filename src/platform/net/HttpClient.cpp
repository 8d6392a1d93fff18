/*
 * Hands a request to the transport and races its answer against a deadline, passing on whichever
 * comes first.
 */
#include "platform/net/HttpClient.h"

#include "platform/engine/Component.h"
#include "platform/net/NetLog.h"

#include <QCoreApplication>
#include <QPointer>

void HttpClient::send(const HttpRequest &request, Completion completion)
{
    auto *deadline = new Component(qApp);
    auto pending = std::make_shared<Completion>(std::move(completion));
    const auto once = [deadline = QPointer(deadline), pending](const std::optional<HttpResponse> &response) {
        // Emptied before the call, so the later of the two finds nothing to run. The timer itself
        // may be calling, hence its deferred deletion below.
        const Completion complete = std::exchange(*pending, {});
        if (!complete)
            return;
        if (deadline)
            deadline->deleteLater();
        complete(response);
    };
    deadline->after(request.deadlineSeconds, [once, name = request.verb + ' ' + request.url] {
        NetLog::write(name + ": nothing whole within its deadline");
        once(std::nullopt);
    });
    _transmit(request, once);
}
