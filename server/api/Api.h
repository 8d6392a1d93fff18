#pragma once

#include "server/api/Fields.h"
#include "server/api/Reply.h"
#include "server/budget/Costs.h"
#include "server/common/Input.h"
#include "server/store/Sessions.h"

#include <QHash>
#include <QThreadPool>

class HttpReply;
class QHttpServerRequest;
struct Backend;

/// One request to an endpoint.
struct Call
{
    /// Empty at an endpoint that is open to all.
    Session session;
    Json body;
    /// Where the request came from, as far as can be told.
    QString source;

    const QString &userId() const { return session.userId; }
    QString text(const char *key) const { return Input::text(body, key); }
};

/// The frame that all endpoints share: the cookie, the JSON body, one transaction, the envelope.
class Api : public QObject
{
public:
    using Endpoint = Reply (*)(Backend &, const Call &);

    /// Fails the program when an endpoint has no price or no list of keys, or a price or a list no endpoint.
    explicit Api(Backend &backend);

    void forAnyone(const QString &path, Endpoint endpoint) { _add(path, endpoint, false); }
    void forSignedIn(const QString &path, Endpoint endpoint) { _add(path, endpoint, true); }

    void handle(const QString &path, const QHttpServerRequest &request, const HttpReply &http);

private:
    struct Route
    {
        Endpoint endpoint = nullptr;
        bool needsSession = true;
        Costs::Cost cost;
        Fields::List fields;
    };

    void _add(const QString &path, Endpoint endpoint, bool needsSession);
    void _run(const Reply::Step &step, const HttpReply &http);

    Backend &_backend;
    QHash<QString, Route> _routes;
    QThreadPool _workers;
};

void addSignInEndpoints(Api &api);
void addUserEndpoints(Api &api);
void addFriendEndpoints(Api &api);
void addMessageEndpoints(Api &api);
void addChannelEndpoints(Api &api);
void addContentEndpoints(Api &api);
