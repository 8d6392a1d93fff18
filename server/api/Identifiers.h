#pragma once

#include <QString>

/// The forms in which e-mail addresses, usernames and phone numbers are compared. Each is empty for a text that can't
/// be one. None can hold a blank or a control character, so none can forge a line of the outbox.
namespace Identifiers {

QString emailKey(const QString &email);
QString usernameKey(const QString &username);
QString phoneKey(const QString &phone);

} // namespace Identifiers
