/*
 * Feeds the lobby's contact list a page at a time, hiding the button until refresh() decides
 * whether more remain.
 */
#include "startup/contacts/ContactsScrollView.h"

#include "startup/StartupHosts.h"

constexpr int pageSize = 7;

void ContactsScrollView::initContacts(const QList<Contact> &contacts, bool isClear)
{
    if (isClear)
        rows->init({});
    hideButton(true);
    // The row count is the offset of the next page: 17 contacts come as 7, 7 and 3.
    rows->append(contacts.mid(rows->rowCount(), pageSize));
    rows->findUsers();
    _reachedEndOfContactsList = rows->rowCount() >= contacts.size();
    invoke(&ContactsScrollView::refresh, 0.2);
}

void ContactsScrollView::refresh()
{
    hideButton(_reachedEndOfContactsList);
    if (!_reachedEndOfContactsList) {
        StartupLobby::instance()->enableContactsButton(true);
        setButtonText(tr("LOAD MORE"));
    }
    Q_EMIT refreshed();
}
