#pragma once

#include "core/net/UnreachableRetry.h"
#include "startup/forms/FormControls.h"

/// A country code and a number, as both the sign-up and the SMS log-in ask for them.
class PhoneNumberEntry : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A flow owns it.")
    Q_PROPERTY(InputField *countryCodeField MEMBER countryCodeField CONSTANT)
    Q_PROPERTY(InputField *numberField MEMBER numberField CONSTANT)
    Q_PROPERTY(FormWarning *missingWarning MEMBER missingWarning CONSTANT)
    Q_PROPERTY(FormButton *continueButton MEMBER continueButton CONSTANT)
    ZIB_FORM_CONTROL(FormWarning, codeNotSentWarning)
    /// The number has more than digits and the marks that are written between them.
    ZIB_FORM_CONTROL(FormWarning, notANumberWarning)
    ZIB_FORM_CONTROL(FormWarning, numberTakenWarning)
    /// No code could be asked for, or the code could not be checked: the backend can't be reached.
    ZIB_FORM_CONTROL(FormWarning, backendUnreachableWarning)
    /// The line above the code field.
    ZIB_PROPERTY(QString, description, setDescription)

public:
    struct Names
    {
        QString countryCodeField;
        QString numberField;
        QString missingWarning;
        QString continueButton;
    };

    PhoneNumberEntry(QObject *parent, const Names &names);

    InputField *const countryCodeField;
    InputField *const numberField;
    FormWarning *const missingWarning;
    FormButton *const continueButton;

    /// Both texts as they were typed, joined.
    QString phone() const { return countryCodeField->text() + numberField->text(); }

    /// The page has come into view.
    void open();
    void onCodeSent();
    /// Blames the number only when the backend answered; otherwise `request` is made again by itself.
    void onCodeNotSent(const QString &error, std::function<void()> request);
    /// For a request about the code: false for a refusal, which the flow words; otherwise it is made again.
    bool retry(const QString &error, std::function<void()> request) { return _retry.retry(error, std::move(request)); }
    void stopRetry() { _retry.stop(); }

Q_SIGNALS:
    void codeSent();

private:
    void _describe();
    void _checkNumber();

    UnreachableRetry _retry{this, backendUnreachableWarning->shower()};
};
