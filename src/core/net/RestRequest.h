#pragma once

#include "core/net/Delegate.h"
#include "platform/net/HttpClient.h"

/// Whether and where a request's body shows in the log.
enum class BodyLog { None, OwnLine, AfterAddress };

/// What an endpoint's success must carry for its page to use it, and that use. A success that lacks it, or carries
/// it as something else, is not the backend's answer: the page hears of it as a bad answer, never as what it asked.
/// The adapters below are the only ways to make one, so each endpoint declares what it takes along with its call.
class Answer
{
public:
    /// Both are given the "data" of the success; null when that is missing or no object.
    using Fits = std::function<bool(const Json &data)>;
    using Use = std::function<void(const Json &data)>;

    Answer(Fits fits, Use use)
        : _fits(std::move(fits))
        , _use(std::move(use))
    {
    }

    /// Also asks for what `more` checks.
    Answer also(Fits more) &&;
    /// Also asks for each key of `sent`, as an endpoint that gives back what it stored.
    Answer echoing(const Json &sent) &&;

    bool fits(const Json &data) const { return _fits(data); }
    void use(const Json &data) const { _use(data); }

private:
    Fits _fits;
    Use _use;
};

/// The frame that every endpoint shares: address, headers, the reply's envelope and the log.
class RestRequest
{
public:
    /// `name` is what the log calls the request.
    static RestRequest get(const char *name, const QString &path) { return {"GET", name, path}; }
    static RestRequest post(const char *name, const QString &path) { return {"POST", name, path}; }

    /// The "Cookie" header's value for the signed-in user.
    static QByteArray sessionCookie();

    /// Leaves the session cookie out.
    RestRequest &anonymous();
    RestRequest &body(const Json &body, BodyLog log = BodyLog::None);

    void send(const Answer &answer, Delegate::ErrorDelegate onError) const;

private:
    RestRequest(const char *verb, const char *name, const QString &path);

    QString _name;
    HttpRequest _request;
    BodyLog _bodyLog = BodyLog::None;
};

/// What a success's data can be asked to hold under a key.
namespace Carries {

bool flag(const Json &data, const char *key);
/// Any text, the empty one too.
bool text(const Json &data, const char *key);
/// A text that names something, so never the empty one.
bool id(const Json &data, const char *key);
/// A moment, in milliseconds since 1970.
bool time(const Json &data, const char *key);
bool list(const Json &data, const char *key);

template<class R>
bool records(const Json &data, const char *key)
{
    const Json list = Parser::getObject(data, key);
    return list.is_array() && std::all_of(list.begin(), list.end(), [](const Json &record) { return R::fits(record); });
}

} // namespace Carries

// The usual ways from a reply's data to a result.

/// A success that needs to carry nothing.
inline Answer asDone(Delegate::BooleanDelegate onSuccess)
{
    return {[](const Json &) { return true; }, [=](const Json &) { onSuccess(true); }};
}

inline Answer asFlag(const char *key, Delegate::BooleanDelegate onSuccess)
{
    return {[=](const Json &data) { return Carries::flag(data, key); },
            [=](const Json &data) { onSuccess(Parser::getBoolean(data, key)); }};
}

/// Any text, the empty one too.
inline Answer asText(const char *key, Delegate::StringDelegate onSuccess)
{
    return {[=](const Json &data) { return Carries::text(data, key); },
            [=](const Json &data) { onSuccess(Parser::getString(data, key)); }};
}

/// A text that names something.
inline Answer asId(const char *key, Delegate::StringDelegate onSuccess)
{
    return asText(key, onSuccess).also([=](const Json &data) { return Carries::id(data, key); });
}

inline Answer asTime(const char *key, Delegate::LongDelegate onSuccess)
{
    return {[=](const Json &data) { return Carries::time(data, key); },
            [=](const Json &data) { onSuccess(Parser::getLong(data, key)); }};
}

/// The data as it came, for a page that reads it itself; `fits` says what it must hold.
inline Answer asData(Answer::Fits fits, Delegate::ObjectDelegate onSuccess)
{
    return {std::move(fits), [=](const Json &data) { onSuccess(data); }};
}

template<class R>
Answer asRecord(Callback<R> onSuccess)
{
    return {[](const Json &data) { return R::fits(data); }, [=](const Json &data) { onSuccess(R(data)); }};
}

/// The record of the one asked for: another one, or one with no id, does not answer the question.
template<class R>
Answer asRecordOf(const QString &id, Callback<R> onSuccess)
{
    return asRecord(onSuccess).also([=](const Json &data) { return Parser::getString(data, R::idKey) == id; });
}

template<class R>
Answer asList(const char *key, Callback<QList<R>> onSuccess)
{
    return {[=](const Json &data) { return Carries::records<R>(data, key); },
            [=](const Json &data) { onSuccess(recordsFrom<R>(Parser::getObject(data, key))); }};
}
