/*
 * Takes a request through a fixed row of checks (route, session, budget, form of the body) and
 * then runs its endpoint inside a database transaction. The reply either ends the request or names
 * a next step, after a wait or after slow work on a worker thread, and that step comes back
 * through _run for a transaction of its own. The routes are filled once, in the constructor, and
 * compared with the tables of prices and keys in both directions.
 */
#include "server/api/Api.h"

#include "platform/base/Program.h"
#include "server/Backend.h"
#include "server/http/HttpReply.h"

#include <QHttpServerRequest>
#include <QTimer>

namespace {

using Status = HttpReply::Status;

} // namespace

Api::Api(Backend &backend)
    : _backend(backend)
{
    // Each password hash takes 64 MB.
    _workers.setMaxThreadCount(2);

    // The routes must be registered before the loops below, which look for rows whose path has no
    // route.
    addSignInEndpoints(*this);
    addUserEndpoints(*this);
    addFriendEndpoints(*this);
    addMessageEndpoints(*this);
    addChannelEndpoints(*this);
    addContentEndpoints(*this);

    for (const QString &path : Costs::endpoints()) {
        if (!_routes.contains(path))
            Program::fail(QString("The price of %1 is for no endpoint.").arg(path));
    }
    for (const QString &path : Fields::endpoints()) {
        if (!_routes.contains(path))
            Program::fail(QString("The keys of %1 are for no endpoint.").arg(path));
    }
}

void Api::_add(const QString &path, Endpoint endpoint, bool needsSession)
{
    const Costs::Cost *cost = Costs::ofEndpoint(path);
    if (!cost)
        Program::fail(QString("The endpoint %1 has no price.").arg(path));
    const Fields::List *fields = Fields::ofEndpoint(path);
    if (!fields)
        Program::fail(QString("The endpoint %1 has no list of keys.").arg(path));
    _routes.insert(path, {endpoint, needsSession, *cost, *fields});
}

void Api::handle(const QString &path, const QHttpServerRequest &request, const HttpReply &http)
{
    // An unknown path gives a default Route, recognised by its null endpoint.
    const Route route = _routes.value(path);
    if (!route.endpoint)
        return http.sendFailure(Status::NotFound, "no such endpoint");

    Call call;
    call.source = http.source();
    if (route.needsSession) {
        const std::optional<Session> session = _backend.sessions.find(request.value("Cookie"));
        if (!session)
            return http.sendFailure(Status::Forbidden, "not signed in");
        call.session = *session;
    }
    // Paid before the body is parsed, so a malformed request costs its sender as well. Zero means
    // paid; any other result is the time to wait.
    if (const int waitMs = _backend.budget.pay(call.userId(), call.source, route.cost.of(request.body().size())))
        return http.sendTooMany(waitMs);

    // Its size has been bounded before it was read.
    const QByteArray body = request.body();
    if (!body.isValidUtf8())
        return http.sendFailure(Status::BadRequest, "the body is not UTF-8");
    // No body at all counts as {}, so an endpoint without required keys can be called with
    // nothing.
    call.body = body.isEmpty() ? Json::object() : Input::parseObject(body);
    if (call.body.is_null())
        return http.sendFailure(Status::BadRequest, "the body is no JSON object");
    if (const QString fault = Fields::faultIn(route.fields, call.body); !fault.isEmpty())
        return http.sendFailure(Status::BadRequest, fault);

    // The references hold because _run calls this first step before it returns. Later steps run
    // after this method has ended and must carry their own copies.
    _run([&] { return route.endpoint(_backend, call); }, http);
}

void Api::_run(const Reply::Step &step, const HttpReply &http)
{
    // A failure is committed too: a wrong code must use up its try.
    Reply reply;
    // Steps are committed one by one: when a second step fails, what the first one stored stays.
    if (!_backend.db.transaction([&] { reply = step(); }))
        return http.sendFailure(Status::InternalServerError, "the database failed");

    if (reply.afterWait) {
        QTimer::singleShot(reply.waitMs, Qt::PreciseTimer, this,
                           [this, http, next = reply.afterWait] { _run(next, http); });
    } else if (reply.slowWork) {
        _workers.start(
            [this, http, work = reply.slowWork] {
                // work() runs on the worker thread, outside any transaction, as the capture is
                // filled there. Only its result crosses over, so _run and the database stay on
                // this object's thread.
                QMetaObject::invokeMethod(this, [this, http, next = work()] { _run(next, http); });
            },
            reply.isUrgent ? 1 : 0);
    } else if (!reply.error.isEmpty()) {
        http.sendFailure(Status::BadRequest, reply.error);
    } else {
        // Runs only after the commit, so other devices never hear of a change that was rolled
        // back.
        if (reply.onceStored)
            reply.onceStored();
        http.send(Status::Ok, "application/json", toUtf8({{"r", "s"}, {"data", reply.data}}));
    }
}
