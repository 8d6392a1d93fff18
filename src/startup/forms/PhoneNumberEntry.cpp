/*
 * Checks a phone number while it is typed and shows how the request for a code went. Each edit
 * clears the old warnings and any waiting repeat; an edit of the number also decides whether the
 * button is lit.
 */
#include "startup/forms/PhoneNumberEntry.h"

#include <QRegularExpression>

namespace {

/// Digits, and what people write between them.
bool isDialable(const QString &number)
{
    // At least one digit is needed: "(555) 010-0100" passes, while "( ) -" and "+1 555" do not.
    static const QRegularExpression dialable("^[0-9 ().-]*[0-9][0-9 ().-]*$");
    return dialable.match(number).hasMatch();
}

} // namespace

PhoneNumberEntry::PhoneNumberEntry(QObject *parent, const Names &names)
    : Component(parent)
    , countryCodeField(new InputField(this, names.countryCodeField))
    , numberField(new InputField(this, names.numberField))
    , missingWarning(new FormWarning(this, names.missingWarning))
    , continueButton(new FormButton(this, names.continueButton))
{
    connect(countryCodeField, &InputField::textChanged, this, &PhoneNumberEntry::_describe);
    connect(numberField, &InputField::textChanged, this, &PhoneNumberEntry::_checkNumber);
}

void PhoneNumberEntry::open()
{
    countryCodeField->setText("1");
    numberField->selectAfterSlide();
}

void PhoneNumberEntry::onCodeSent()
{
    _retry.stop();
    codeNotSentWarning->hide();
    Q_EMIT codeSent();
}

void PhoneNumberEntry::onCodeNotSent(const QString &error, std::function<void()> request)
{
    qInfo() << "[QuilloAuth] Error setting phone";
    // While a repeat is waiting, neither warning below may show, since the number has not been
    // refused.
    if (_retry.retry(error, std::move(request)))
        return;
    if (error == "the number belongs to another account")
        numberTakenWarning->show();
    else
        codeNotSentWarning->show();
}

void PhoneNumberEntry::_describe()
{
    // A repeat left waiting could otherwise ask for a code while the number is half typed.
    _retry.stop();
    for (FormWarning *warning : {missingWarning, codeNotSentWarning, notANumberWarning, numberTakenWarning})
        warning->hide();
    setDescription(tr("Enter verification number sent to: \n+") + phone());
}

void PhoneNumberEntry::_checkNumber()
{
    // Comes first, because it hides the very warnings that are set below.
    _describe();
    const QString &number = numberField->text();
    missingWarning->setIsShown(number.isEmpty());
    notANumberWarning->setIsShown(!number.isEmpty() && !isDialable(number));
    continueButton->setLit(isDialable(number));
}
