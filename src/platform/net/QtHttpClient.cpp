#include "platform/net/QtHttpClient.h"

#include "platform/engine/Component.h"
#include "platform/net/NetLog.h"

#include <QHttpMultiPart>
#include <QNetworkReply>

namespace {

/// Picture addresses come from other people, and could name an endless stream.
constexpr qint64 maxResponseBytes = 32 << 20;

/// Keeps a name from breaking out of its quotes in a part's header.
QByteArray quoted(const QString &name)
{
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QHttpMultiPart *makeForm(const QList<FormPart> &parts)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormPart &part : parts) {
        QByteArray disposition = "form-data; name=" + quoted(part.name);
        if (!part.fileName.isEmpty())
            disposition += "; filename=" + quoted(part.fileName);
        QHttpPart encoded;
        encoded.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.isEmpty())
            encoded.setRawHeader("Content-Type", part.contentType.toUtf8());
        encoded.setBody(part.value);
        form->append(encoded);
    }
    return form;
}

std::optional<HttpResponse> responseOf(QNetworkReply &reply)
{
    // Errors below ContentAccessDenied are the transport's. The others only restate the status.
    const bool isBroken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isBroken || !status.isValid())
        return std::nullopt;
    return HttpResponse{status.toInt(), reply.readAll()};
}

} // namespace

void QtHttpClient::_transmit(const HttpRequest &request, Completion completion)
{
    QNetworkReply *reply = _start(request);
    const QString name = request.verb + ' ' + request.url;
    NetLog::write(name);

    // The caller has been told by then; this frees the connection.
    (new Component(reply))->after(request.deadlineSeconds, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > maxResponseBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &_listener, [reply, name, completion = std::move(completion)] {
        reply->deleteLater();
        const auto response = responseOf(*reply);
        NetLog::write(name + ": " + (response ? QString::number(response->status) : reply->errorString()));
        completion(response);
    });
}

QNetworkReply *QtHttpClient::_start(const HttpRequest &request)
{
    QNetworkRequest native{QUrl(request.url)};
    for (const auto &[name, value] : request.headers.asKeyValueRange())
        native.setRawHeader(name, value);
    native.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    native.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    // A redirect repeats headers and body, so only a bare GET may be led to another host.
    if (request.verb == "GET" && request.headers.isEmpty() && request.body.isEmpty())
        return _network.get(native);
    native.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    if (request.form.isEmpty())
        return _network.sendCustomRequest(native, request.verb, request.body);
    QHttpMultiPart *form = makeForm(request.form);
    QNetworkReply *reply = _network.sendCustomRequest(native, request.verb, form);
    form->setParent(reply);
    return reply;
}
