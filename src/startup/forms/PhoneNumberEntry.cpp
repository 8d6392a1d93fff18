#include "startup/forms/PhoneNumberEntry.h"

#include "core/config/Globals.h"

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

void PhoneNumberEntry::onCodeSent(const QString &phone)
{
    Globals::phone = phone;
    codeNotSentWarning->hide();
    Q_EMIT codeSent();
}

void PhoneNumberEntry::onCodeNotSent()
{
    qInfo() << "[QuilloAuth] Error setting phone";
    codeNotSentWarning->show();
}

void PhoneNumberEntry::_describe()
{
    missingWarning->hide();
    codeNotSentWarning->hide();
    setDescription(tr("enter verification number sent to: \n+") + phone());
}

void PhoneNumberEntry::_checkNumber()
{
    _describe();
    const bool isEmpty = numberField->text().isEmpty();
    missingWarning->setIsShown(isEmpty);
    continueButton->setLit(!isEmpty);
}
