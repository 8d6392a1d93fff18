#pragma once

#include <QString>

/// What a request's error says about whose it is. The backend's own error text is a refusal, which the page words
/// for the player; the two below mean that the backend can't be reached, which every page words the same way and
/// tries again once the backend answers.
namespace ReplyError {

/// Nothing came back whole within the request's deadline.
inline const QString noAnswer = QStringLiteral("connection error");
/// Something answered, but not as the backend does: a gateway's error page, or the backend failing.
inline const QString badAnswer = QStringLiteral("bad answer");
/// The backend is serving, but has given this device or its network its share for now. It is nobody's mistake, and
/// the request goes again after a wait.
inline const QString busy = QStringLiteral("busy");

inline bool isUnreachable(const QString &error)
{
    return error.isEmpty() || error == noAnswer || error == badAnswer || error == busy;
}

inline bool isRefusal(const QString &error)
{
    return !isUnreachable(error);
}

} // namespace ReplyError
