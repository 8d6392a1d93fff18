/*
 * Holds what the sign-in flows share: reading the backend's errors, emptying fields with their
 * warnings, and asking whether a value is taken.
 */
#include "startup/flows/AuthFlow.h"

#include "core/config/Config.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"

const double AuthFlow::typingPause = Config::INTERVAL_INPUT_CHANGE / 1000.0;

AuthFlow::AuthFlow(QuilloAuth *auth)
    : Component(auth)
    , auth(auth)
{
}

bool AuthFlow::hasProfile(const User &user)
{
    return !user.name.isEmpty() && !user.username.isEmpty();
}

bool AuthFlow::isRefusal(const QString &error)
{
    return ReplyError::isRefusal(error);
}

// The texts must match exactly; any other error counts as a passing failure.
bool AuthFlow::isSessionRefused(const QString &error)
{
    return error == "not signed in" || error == "no such user";
}

void AuthFlow::clearFields(std::initializer_list<InputField *> fields)
{
    for (InputField *field : fields)
        field->setText({});
    hideWarnings();
}

void AuthFlow::hideWarnings()
{
    for (FormWarning *warning : findChildren<FormWarning *>())
        warning->hide();
}

// The reply is checked against the field's text, not against `value`, since a caller may pass a
// reworked form of it. If "ann" has become "anna" by then, the answer for "ann" is dropped.
void AuthFlow::askIfTaken(const InputField *field, const char *key, const QString &value,
                          std::function<void(bool)> onAnswer, std::function<void(const QString &)> onFailed)
{
    const auto onReply = [field, asked = field->text(), onAnswer](bool isTaken) {
        if (field->text() == asked)
            onAnswer(isTaken);
    };
    const auto onError = [field, asked = field->text(), onFailed](const QString &error) {
        if (field->text() == asked && onFailed)
            onFailed(error);
    };
    NetworkAPIManager::isUserExists({{key, value}}, {this, onReply}, {this, onError});
}
