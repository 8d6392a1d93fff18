#include "startup/flows/ContactsFlow.h"

#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "platform/phone/Permissions.h"
#include "startup/contacts/ContactsManager.h"

void ContactsFlow::onTapShowContacts()
{
    if (!Permissions::instance()->isGranted(Permission::Contacts))
        Permissions::instance()->request(Permission::Contacts);
    setStage(Reading);
    _showingContacts();
}

void ContactsFlow::onTapSkipContactsWithoutAddingFriends()
{
    AnalyticsManager::tapButton("onTapSkipContactsWithoutAddingFriends");
}

void ContactsFlow::clear()
{
    list->init({});
    setStage(NotAsked);
}

Task ContactsFlow::_showingContacts()
{
    co_await nextFrame();
    co_await seconds(0.5);

    // A denied address book gives no answer to wait for.
    if (AddressBook::instance()->status() == AddressBook::Status::Denied)
        setStage(Unreadable);
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[QuilloAuth]" << error;
        setStage(Unreadable);
    };
    ContactsManager::instance()->getContacts({this, &ContactsFlow::_onContacts}, {this, onError});
    AnalyticsManager::tapButton("onTapShowContacts");
}

void ContactsFlow::_onContacts(QList<Contact> contacts)
{
    qInfo() << "[QuilloAuth] Contacts count:" << contacts.size();
    list->init(contacts);
    list->findUsers();
    setStage(Listed);
    NetworkAPIManager::setContacts(contacts, {this, [] { qInfo() << "Successfully added contacts"; }},
                                   {this, [] { qInfo() << "Error adding contacts"; }});
}
