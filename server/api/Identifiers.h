#pragma once

#include <QString>

/// The forms in which e-mail addresses, usernames and phone numbers are compared. Each is empty for a text that can't
/// be one. None can hold a blank or a control character, so none can forge a line of the outbox.
namespace Identifiers {

QString emailKey(const QString &email);
/// The key of an address that an account may have already: the same as emailKey(), and also for one that an account
/// took before the rule was as strict, so that its owner still signs in and resets the password.
QString storedEmailKey(const QString &email);
QString usernameKey(const QString &username);
QString phoneKey(const QString &phone);

} // namespace Identifiers
