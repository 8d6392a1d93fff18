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

void RestRequest::send(OnData onData, Delegate::ErrorDelegate onError) const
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
        // A gateway's error page, or a reply that is not ours, is the backend in trouble; a refusal is not.
        const bool isTroubled = response->status >= 500 || !reply.is_object();
        UIWarningController::tell(isTroubled ? UIWarningController::Backend::Troubled
                                             : UIWarningController::Backend::Serving);
        if (NetworkAPIManager::isError(reply)) {
            // The backend words its refusals; anything else that fails is no answer of its own.
            const QString refusal = NetworkAPIManager::getError(reply);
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
        const Json data = Parser::getObject(reply, "data");
        onData(data.is_object() ? data : Json());
    };

    HttpClient::instance()->send(_request, onResponse);
}
