#pragma once

#include "core/net/Delegate.h"
#include "startup/QuilloAuth.h"
#include "startup/forms/FormControls.h"

/// The rules of one road through the sign-in pages.
class AuthFlow : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using UIState = QuilloAuth::UIState;

    explicit AuthFlow(QuilloAuth *auth);

    /// Whether the account needs no visit to the profile page.
    static bool hasProfile(const User &user);
    /// Whether the backend said no, as against saying nothing that could be understood.
    static bool isRefusal(const QString &error);
    /// Whether the backend no longer takes the saved session, as against failing for a while.
    static bool isSessionRefused(const QString &error);

    /// Leaves nothing of this player on the pages for the next one.
    virtual void clear() = 0;

    /// The backend's rule too, for a new password as for the first one.
    static constexpr int shortestPassword = 8;

protected:
    /// How long typing must rest before it is checked, in seconds.
    static const double typingPause;

    /// Empties the fields, and takes down every warning, also those that emptying them brings up.
    void clearFields(std::initializer_list<InputField *> fields);
    void hideWarnings();

    /// Asks whether the field's text is taken, under this key. An answer for text that has changed since is dropped;
    /// so is a failure, which otherwise goes to `onFailed`.
    void askIfTaken(const InputField *field, const char *key, const QString &value, std::function<void(bool)> onAnswer,
                    std::function<void(const QString &)> onFailed = {});

    QuilloAuth *const auth;
};
