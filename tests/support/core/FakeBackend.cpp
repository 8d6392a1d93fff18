/*
 * Records each request and answers it through a chain of fallbacks: the script for its path, the
 * answer of an empty store, a bare success for other endpoints, and a plain status for foreign
 * addresses. Scripts are functions kept by path, and the various ways to script one differ only in
 * the function they store. The answer is worked out when it is delivered, not when the request
 * arrives, so a script set in between still counts. Held requests wait as closures until they are
 * released.
 */
#include "support/core/FakeBackend.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/util/TimeUtil.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

/// What the backend answers where nothing is scripted: the answer of an empty store, in the shape that it sends.
std::optional<Json> emptyStoreAnswer(const FakeBackend::Request &request)
{
    static const QHash<QString, const char *> lists = {
        {"friends/get", "users"},         {"invites/get", "users"},
        {"blocks/get", "users"},          {"users/get", "users"},
        {"users/connected/get", "users"}, {"contacts/users", "users"},
        {"messages/get", "messages"},     {"rooms/get", "rooms"},
        {"channels/get/", "channels"},    {"channelfilteruser/get", "channelFilters"},
        {"events/get", "events"},
    };
    // An unknown path yields a null pointer here and falls through to the single answers.
    if (const char *list = lists.value(request.path))
        return Json{{list, Json::array()}};
    if (request.path == "user/exists")
        return Json{{"isUserExists", false}};
    if (request.path == "config/get")
        return Json{{"appVersion", ""}};
    if (request.path == "time/get")
        return Json{{"timeInMilliSeconds", TimeUtil::Current()}};
    // The player's own record, with what was sent stored in it.
    if (request.path == "user/set") {
        Json user = AuthenticationManager::user().getDictionary();
        user.erase("session");
        user.update(
            {{"username", AuthenticationManager::user().username}, {"name", AuthenticationManager::user().name}});
        // Applied last, so that the values sent win over those on record; a body that is not an
        // object changes nothing.
        user.update(request.json.is_object() ? request.json : Json::object());
        // The age is typed as a text, and stored as the number in it.
        if (user.contains("age"))
            user["age"] = Parser::getInt(user, "age");
        // An "age" sent as "27" is returned as 27.
        return user;
    }
    return std::nullopt;
}

} // namespace

void FakeBackend::reply(const QString &path, const Json &data)
{
    replyWith(path, [data](const Json &) { return data; });
}

void FakeBackend::replyWith(const QString &path, std::function<Json(const Json &)> makeData)
{
    // The data is made anew for each request, inside the envelope whose "r" is "s" for success.
    _scripts[path] = [=](const Request &request) {
        return HttpResponse{200, toUtf8({{"r", "s"}, {"data", makeData(request.json)}})};
    };
}

void FakeBackend::fail(const QString &path, const QString &error)
{
    respond(path, {200, toUtf8({{"r", "f"}, {"e", error}})});
}

void FakeBackend::drop(const QString &path)
{
    // An empty optional reaches the completion in place of a response.
    _scripts[path] = [](const Request &) { return std::nullopt; };
}

void FakeBackend::respond(const QString &path, const HttpResponse &response)
{
    _scripts[path] = [=](const Request &) { return response; };
}

void FakeBackend::servePicture(const QString &url, const QImage &picture)
{
    QBuffer png;
    picture.save(&png, "PNG");
    respond(url, {200, png.data()});
}

void FakeBackend::hold(const QString &path)
{
    // The lookup alone creates an empty list, and the presence of that entry is what marks the
    // path as held.
    _held[path];
}

void FakeBackend::release(const QString &path)
{
    // take() removes the entry before the answers run, so a request that one of them sets off is
    // no longer held.
    for (const auto &answer : _held.take(path))
        answer();
}

void FakeBackend::releaseOne(const QString &path, int index)
{
    ASSERT_LT(index, _held.value(path).size()) << "No such request waits for " << path.toStdString();
    // The entry stays even when its list runs empty, so the path remains held. The request leaves
    // the list before it is answered.
    _held[path].takeAt(index)();
}

QList<FakeBackend::Request> FakeBackend::requests(const QString &path) const
{
    QList<Request> found = _requests;
    found.removeIf([&](const Request &request) { return !path.isEmpty() && request.path != path; });
    return found;
}

Json FakeBackend::lastBody(const QString &path) const
{
    const auto found = requests(path);
    return found.isEmpty() ? Json() : found.last().json;
}

void FakeBackend::_transmit(const HttpRequest &httpRequest, Completion completion)
{
    Request request{httpRequest, httpRequest.url, parseJson(httpRequest.body)};
    if (request.url.startsWith(Config::deployment().URL_API_TANDOR))
        request.path = request.url.mid(Config::deployment().URL_API_TANDOR.size());
    _requests.append(request);

    // Copies the request, as the answer may run long after this call has returned.
    const auto answer = [=, this] { completion(_responseTo(request)); };
    if (_held.contains(request.path))
        _held[request.path].append(answer);
    else
        after(0, answer);
}

std::optional<HttpResponse> FakeBackend::_responseTo(const Request &request) const
{
    if (const Script script = _scripts.value(request.path))
        return script(request);
    if (const std::optional<Json> data = emptyStoreAnswer(request); data && request.path != request.url)
        return HttpResponse{200, toUtf8({{"r", "s"}, {"data", *data}})};
    if (request.path != request.url)
        return HttpResponse{200, R"({"r":"s","data":{}})"};
    // Only foreign addresses get here: one that was sent a form counts as an upload and gets 201,
    // the others 404.
    return HttpResponse{request.form.isEmpty() ? 404 : 201};
}
