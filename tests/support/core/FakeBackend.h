#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Component.h"
#include "platform/net/HttpClient.h"

/// The web, scripted. A request is answered with the next frame, as its path was scripted at that moment.
///
/// A path is an endpoint such as "friends/get", or a whole address outside the backend. Unless scripted, an endpoint
/// answers as the backend does with nothing stored (no users, no rooms, a name that is free, the clock's time, the
/// player's own record with what was sent) and else succeeds with no data; an upload succeeds, and any other address is
/// not found.
class FakeBackend : public Component, public HttpClient
{
public:
    struct Request : HttpRequest
    {
        QString path;
        Json json; ///< The body; null when there is none.
    };

    /// Succeeds with this "data".
    void reply(const QString &path, const Json &data);
    /// Succeeds with the "data" that the function makes of each request's body.
    void replyWith(const QString &path, std::function<Json(const Json &body)> makeData);
    /// Answers with a failure envelope.
    void fail(const QString &path, const QString &error = "refused");
    /// Never answers: the caller gets "connection error".
    void drop(const QString &path);
    void respond(const QString &path, const HttpResponse &response);
    void servePicture(const QString &url, const QImage &picture);

    /// Keeps this path's requests waiting, to be answered as it is scripted when they are released.
    void hold(const QString &path);
    /// Answers all that wait, now, and holds no more.
    void release(const QString &path);
    /// Answers one of those that wait, now; 0 is the oldest.
    void releaseOne(const QString &path, int index = 0);

    /// The requests so far, oldest first; all of them when no path is given.
    QList<Request> requests(const QString &path = {}) const;
    int count(const QString &path) const { return int(requests(path).size()); }
    /// The body of the newest request to this path; null when there was none.
    Json lastBody(const QString &path) const;
    void clearRequests() { _requests.clear(); }

protected:
    void _transmit(const HttpRequest &request, Completion completion) override;

private:
    using Script = std::function<std::optional<HttpResponse>(const Request &)>;

    std::optional<HttpResponse> _responseTo(const Request &request) const;

    QHash<QString, Script> _scripts;
    QHash<QString, QList<std::function<void()>>> _held;
    QList<Request> _requests;
};
