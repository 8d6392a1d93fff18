/*
 * Leads the player through the contacts page: it asks for access, reads the address book, lists
 * the contacts, then looks up their players and sends them to the backend. The stage moves from
 * NotAsked to Reading and ends at Listed or Unreadable. The look-up and the sending fail and retry
 * apart from each other.
 */
#include "startup/flows/ContactsFlow.h"

#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "platform/phone/Permissions.h"
#include "startup/contacts/ContactsManager.h"

ContactsFlow::ContactsFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    // findUsers() takes no callback for success, so this signal is what ends the retrying.
    connect(list, &ContactListModel::usersFound, this, [this] { _lookUpRetry.stop(); });
}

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
    // Both retries stop here, so neither request is repeated for a player whose contacts have been
    // cleared.
    _sendRetry.stop();
    _lookUpRetry.stop();
    contactsWarning->hide();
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
    // The rows must be in place before _lookUp(), which takes its numbers from them.
    list->init(contacts);
    contactsWarning->hide();
    _lookUp();
    setStage(Listed);
    _send(contacts);
}

void ContactsFlow::_send(const QList<Contact> &contacts)
{
    QList<Contact> sent = contacts; // it writes the numbers as they go
    NetworkAPIManager::setContacts(sent, {this, [this] { _sendRetry.stop(); }},
                                   {this, [this, contacts](const QString &error) {
                                        // The retry captures the untouched `contacts`, not `sent`,
                                        // whose numbers may have been rewritten by the first
                                        // attempt.
                                        _onFailed(_sendRetry, error, [this, contacts] { _send(contacts); });
                                    }});
}

void ContactsFlow::_lookUp()
{
    // Passing a callback switches off the list's own wait for the backend, so a failed look-up is
    // repeated from one place only.
    list->findUsers([this](const QString &error) { _onFailed(_lookUpRetry, error, [this] { _lookUp(); }); });
}

void ContactsFlow::_onFailed(UnreachableRetry &retry, const QString &error, std::function<void()> request)
{
    qInfo().noquote() << "[ContactsFlow]" << error;
    // The warning is for errors the retry does not take on.
    if (!retry.retry(error, std::move(request)))
        contactsWarning->show();
}

void ContactsFlow::_showUnreachable()
{
    // One warning for both requests, while either waits for the backend.
    contactsUnreachableWarning->setIsShown(_isSendWaiting || _isLookUpWaiting);
}
