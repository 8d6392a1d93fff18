#pragma once

#include "platform/engine/Published.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

using HttpHeaders = QMap<QByteArray, QByteArray>;

/// One part of a multipart form: a field, or a file when it has a file name.
struct FormPart
{
    QString name;
    QByteArray value;
    QString fileName = {};
    QString contentType = {};
};

struct HttpRequest
{
    QByteArray verb;
    QString url;
    HttpHeaders headers = {};
    QByteArray body = {}; ///< Sent on a GET too.
    QList<FormPart> form = {}; ///< When not empty, sent in place of `body`.
    /// For the whole exchange, from sending to the reply's last byte. A server that takes the request and hangs, or
    /// that starts its reply and never ends it, is then told as one that is gone.
    double deadlineSeconds = 6;
};

struct HttpResponse
{
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return (status >= 200 && status <= 299) || status == 304; }
};

/// Web requests. It keeps no cookies: a request carries the headers it is given and no others.
class HttpClient : public Published<HttpClient>
{
public:
    /// Receives the response, whatever its status, or nothing when none arrived whole.
    using Completion = std::function<void(const std::optional<HttpResponse> &)>;

    virtual ~HttpClient() = default;

    /// Returns at once; `completion` runs later, once, on the main thread, and with nothing once the request's
    /// deadline is over.
    void send(const HttpRequest &request, Completion completion);

protected:
    /// What the transport does with a request. Whatever it completes after the deadline is dropped.
    virtual void _transmit(const HttpRequest &request, Completion completion) = 0;
};
