#pragma once

#include "core/net/Delegate.h"
#include "core/records/Contact.h"
#include "platform/phone/AddressBook.h"

#include <QObject>

/// Reads the address book, and keeps the last list to search in.
class ContactsManager : public QObject
{
    Q_OBJECT

public:
    /// Made on first use; it lives as long as the engine.
    static ContactsManager *instance();

    QList<Contact> contacts;

    static bool isContactsPermissionAuthorized();

    /// Calls neither callback when access has been denied. A newer call takes over the read under way.
    void getContacts(Delegate::ContactsDelegate onGetContacts, Delegate::ErrorDelegate onError);

    /// Passes the contacts whose first or last word is the whole text, in any case.
    void searchContacts(const QString &searchString, const Delegate::ContactsDelegate &onSearchContacts);

private:
    using QObject::QObject;

    void _onRead(AddressBook::Status status, const QList<AddressBook::Entry> &entries);
    QList<Contact> _matching(const QString &searchString) const;

    Delegate::ContactsDelegate _onGetContacts;
    Delegate::ErrorDelegate _onError;
};
