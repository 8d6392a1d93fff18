#pragma once

#include "platform/base/Json.h"

#include <QSocketNotifier>

#include <functional>
#include <map>

/// Reads one JSON request a line from standard input and answers each with one line. The app quits at the input's end.
class RemoteControl : public QObject
{
public:
    /// Gives what to add to {"ok": true}, or failure(). It may throw on a value of the wrong type.
    using Handler = std::function<Json(const Json &request)>;

    RemoteControl();

    /// A request goes to the handler of the first of its keys that has one.
    void add(const std::string &key, Handler handler);

    static Json failure(const QString &error);
    /// Lets the app run until its next frame has ended.
    static void passFrame();
    /// Tries once a frame until the attempt succeeds or the request's "seconds" have passed, and gives its last answer.
    static Json retry(const Json &request, double defaultSeconds, const std::function<Json()> &attempt);

private:
    void _read();
    Json _answer(const QByteArray &line);

    QSocketNotifier _input;
    QByteArray _pending;
    std::map<std::string, Handler> _handlers;
};
