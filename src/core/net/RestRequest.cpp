#include "core/net/RestRequest.h"

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"
#include "core/services/UIWarningController.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

const QString notSignedIn = QStringLiteral("not signed in");
/// The backend answers so once a client has spent its share; the envelope says how long to wait.
constexpr int TooManyRequests = 429;

/// Works on the text, so that a reply that is cut short, or an error page that quotes the cookie, is covered too.
QString withoutSession(QString reply)
{
    static const QRegularExpression session(R"re(("session"\s*:\s*")(?:[^"\\]|\\.)*+|(\bsession=)[^\s;"<]*)re");
    return reply.replace(session, "\\1\\2");
}

} // namespace

Answer Answer::also(Fits more) &&
{
    return {[fits = std::move(_fits), more = std::move(more)](const Json &data) { return fits(data) && more(data); },
            std::move(_use)};
}

Answer Answer::echoing(const Json &sent) &&
{
    QList<std::string> keys;
    for (const auto &[key, value] : sent.items())
        keys.append(key);
    return std::move(*this).also([keys](const Json &data) {
        return std::all_of(keys.begin(), keys.end(), [&](const std::string &key) { return data.contains(key); });
    });
}

namespace Carries {

bool flag(const Json &data, const char *key)
{
    return Parser::getObject(data, key).is_boolean();
}

bool text(const Json &data, const char *key)
{
    return Parser::getObject(data, key).is_string();
}

bool id(const Json &data, const char *key)
{
    return text(data, key) && !Parser::getString(data, key).isEmpty();
}

bool time(const Json &data, const char *key)
{
    const Json moment = Parser::getObject(data, key);
    return moment.is_number_integer() && Parser::getLong(moment) > 0;
}

bool list(const Json &data, const char *key)
{
    return Parser::getObject(data, key).is_array();
}

} // namespace Carries

RestRequest::RestRequest(const char *verb, const char *name, const QString &path)
    : _name(name)
    , _request{verb,
               NetworkAPIManager::getUrlAPIApp(path),
               {{"Content-Type", "application/json"}, {"Cookie", sessionCookie()}}}
{
}

QByteArray RestRequest::sessionCookie()
{
    return "userId=" + AuthenticationManager::user().userId.toUtf8()
        + ";session=" + AuthenticationManager::user().session.toUtf8();
}

RestRequest &RestRequest::anonymous()
{
    _request.headers.remove("Cookie");
    return *this;
}

RestRequest &RestRequest::body(const Json &body, BodyLog log)
{
    _request.body = body.is_null() ? "{}" : toUtf8(body);
    _bodyLog = log;
    return *this;
}

void RestRequest::send(const Answer &answer, Delegate::ErrorDelegate onError) const
{
    const QString tag = "[NetworkAPIManager] " + _name;
    qInfo().noquote() << tag << "API url:"
                      << _request.url + (_bodyLog == BodyLog::AfterAddress ? ' ' + _request.body : QByteArray());
    if (_bodyLog == BodyLog::OwnLine)
        qInfo().noquote() << "NetworkAPIManager" << _name + ':' << QString::fromUtf8(_request.body);

    const QByteArray cookie = _request.headers.value("Cookie");
    const auto onResponse = [=](const std::optional<HttpResponse> &response) {
        qInfo().noquote() << tag << "response";
        if (!response) {
            UIWarningController::tell(UIWarningController::Backend::Silent);
            onError(ReplyError::noAnswer);
            qInfo() << "connection error";
            return;
        }

        const QString text = QString::fromUtf8(response->body);
        qInfo().noquote() << tag + ':' << withoutSession(text);
        const Json reply = parseJson(text);
        const Json data = Parser::getObject(reply, "data");
        const bool isError = NetworkAPIManager::isError(reply);
        // A success without what the endpoint must carry is no answer of the backend's, as a reply that is not ours.
        const bool isShapeless = !isError && !answer.fits(data.is_object() ? data : Json());
        if (isShapeless)
            qInfo().noquote() << tag << "succeeded without what it must carry";
        // A gateway's error page, or a reply that is not ours, is the backend in trouble; a refusal is not.
        const bool isTroubled = response->status >= 500 || !reply.is_object() || isShapeless;
        UIWarningController::tell(isTroubled ? UIWarningController::Backend::Troubled
                                             : UIWarningController::Backend::Serving);
        if (isError || isShapeless) {
            // The backend words its refusals; anything else that fails is no answer of its own.
            const QString refusal = isShapeless ? QString() : NetworkAPIManager::getError(reply);
            const QString error = response->status == TooManyRequests ? ReplyError::busy
                : isTroubled || refusal.isEmpty()                     ? ReplyError::badAnswer
                                                                      : refusal;
            // Only a refusal of the session that is still signed in ends it; a late one of the last user's does not.
            if (error == notSignedIn && AuthenticationManager::isUserSession() && cookie == sessionCookie()) {
                AuthenticationManager::onSessionEnded();
                // The first page says why; the page that asked is gone, and must not come back to say more.
                if (!AuthenticationManager::isUserSession())
                    return;
            }
            onError(error);
            qInfo() << "responseObject";
            return;
        }
        answer.use(data.is_object() ? data : Json());
    };

    HttpClient::instance()->send(_request, onResponse);
}
