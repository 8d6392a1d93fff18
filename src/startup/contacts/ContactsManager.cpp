/*
 * Reads the phone's address book into `contacts` and searches that list by name. getContacts()
 * stores the two callbacks and starts a read, and _onRead() fills the list before calling back.
 * searchContacts() uses the list it has, and reads first only when the list is empty and access is
 * granted.
 */
#include "startup/contacts/ContactsManager.h"

#include "platform/engine/Engine.h"

namespace {

Contact toContact(const AddressBook::Entry &entry)
{
    Contact contact;
    // Without a last name the first stands alone, with no trailing space: "Ann" and "Lee" give
    // "Ann Lee", "Ann" alone gives "Ann".
    contact.name = entry.lastName.isEmpty() ? entry.firstName : entry.firstName + ' ' + entry.lastName;
    contact.phoneNumbers = entry.phoneNumbers;
    return contact;
}

} // namespace

ContactsManager *ContactsManager::instance()
{
    // The engine is the parent and deletes the manager. The QPointer then turns null, so a later
    // call makes a new one instead of returning a dangling pointer.
    static QPointer<ContactsManager> manager;
    if (!manager)
        manager = new ContactsManager(Engine::instance());
    return manager;
}

bool ContactsManager::isContactsPermissionAuthorized()
{
    return AddressBook::instance()->status() == AddressBook::Status::Authorized;
}

void ContactsManager::getContacts(Delegate::ContactsDelegate onGetContacts, Delegate::ErrorDelegate onError)
{
    _onGetContacts = std::move(onGetContacts);
    _onError = std::move(onError);

    const AddressBook::Status status = AddressBook::instance()->status();
    qInfo().noquote() << "[ContactsManager] getContacts:" << AddressBook::statusName(status);
    if (status != AddressBook::Status::Denied)
        AddressBook::instance()->read({this, &ContactsManager::_onRead});
}

void ContactsManager::searchContacts(const QString &searchString, const Delegate::ContactsDelegate &onSearchContacts)
{
    // Without access this answers at once from the list as it stands, which may be empty, and
    // starts no read.
    if (!contacts.isEmpty() || !isContactsPermissionAuthorized())
        return onSearchContacts(_matching(searchString));

    const auto search = [this, searchString, onSearchContacts] {
        qInfo().noquote() << "[ContactsManager] Contacts count:" << contacts.size();
        onSearchContacts(_matching(searchString));
    };
    // If the read fails, the error is only logged and `onSearchContacts` is not called.
    getContacts({this, search},
                {this, [](const QString &error) { qInfo().noquote() << "[ContactsManager] onError:" << error; }});
}

void ContactsManager::_onRead(AddressBook::Status status, const QList<AddressBook::Entry> &entries)
{
    // The callbacks are called as copies, since either may start another read.
    if (status != AddressBook::Status::Authorized) {
        // A failed read leaves the earlier list in `contacts`, still there to be searched.
        qInfo().noquote() << "[AddressBook]" << AddressBook::statusName(status);
        return Delegate::ErrorDelegate{_onError}("error: failed to import contacts");
    }
    contacts.clear();
    std::ranges::transform(entries, std::back_inserter(contacts), toContact);
    Delegate::ContactsDelegate{_onGetContacts}(contacts);
}

QList<Contact> ContactsManager::_matching(const QString &searchString) const
{
    const QString word = searchString.toLower();
    QList<Contact> matches;
    std::ranges::copy_if(contacts, std::back_inserter(matches), [&word](const Contact &contact) {
        return contact.getFirstName().toLower() == word || contact.getLastName().toLower() == word;
    });
    return matches;
}
