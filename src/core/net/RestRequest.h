#pragma once

#include "core/net/Delegate.h"
#include "platform/net/HttpClient.h"

/// Whether and where a request's body shows in the log.
enum class BodyLog { None, OwnLine, AfterAddress };

/// The frame that every endpoint shares: address, headers, the reply's envelope and the log.
class RestRequest
{
public:
    /// Receives the "data" of a successful reply; null unless that is an object.
    using OnData = std::function<void(const Json &data)>;

    /// `name` is what the log calls the request.
    static RestRequest get(const char *name, const QString &path) { return {"GET", name, path}; }
    static RestRequest post(const char *name, const QString &path) { return {"POST", name, path}; }

    /// The "Cookie" header's value for the signed-in user.
    static QByteArray sessionCookie();

    /// Leaves the session cookie out.
    RestRequest &anonymous();
    RestRequest &body(const Json &body, BodyLog log = BodyLog::None);

    void send(OnData onData, Delegate::ErrorDelegate onError) const;

private:
    RestRequest(const char *verb, const char *name, const QString &path);

    QString _name;
    HttpRequest _request;
    BodyLog _bodyLog = BodyLog::None;
};

// The usual ways from a reply's data to a result.

inline RestRequest::OnData asDone(Delegate::BooleanDelegate onSuccess)
{
    return [=](const Json &) { onSuccess(true); };
}

inline RestRequest::OnData asFlag(const char *key, Delegate::BooleanDelegate onSuccess)
{
    return [=](const Json &data) { onSuccess(Parser::getBoolean(data, key)); };
}

inline RestRequest::OnData asText(const char *key, Delegate::StringDelegate onSuccess)
{
    return [=](const Json &data) { onSuccess(Parser::getString(data, key)); };
}

template<class R>
RestRequest::OnData asRecord(Callback<R> onSuccess)
{
    return [=](const Json &data) { onSuccess(R(data)); };
}

template<class R>
RestRequest::OnData asList(const char *key, Callback<QList<R>> onSuccess)
{
    return [=](const Json &data) { onSuccess(recordsFrom<R>(Parser::getObject(data, key))); };
}
