#include "lobby/friends/SearchUsersAndContactsScrollView.h"

#include "core/config/Config.h"
#include "core/net/NetworkAPIManager.h"
#include "startup/contacts/ContactsManager.h"

SearchUsersAndContactsScrollView::SearchUsersAndContactsScrollView(QObject *parent)
    : UserList(UserCell::Mode::Search, parent)
    , _typing(this, Config::INTERVAL_INPUT_CHANGE / 1000.0, {this, &SearchUsersAndContactsScrollView::searchingUsers})
{
    load->setReload([this] {
        if (!_search.isEmpty())
            _load();
    });
}

void SearchUsersAndContactsScrollView::search(const QString &text)
{
    _search = text.toLower();
    _contactsReply.cancel();
    clear();
    contacts->init({});
    if (_search.isEmpty()) {
        _typing.cancel();
        _send = {};
        load->settle();
    } else {
        _load();
    }
}

void SearchUsersAndContactsScrollView::_load()
{
    // The load begins at once, and asks once the typing rests; a newer search drops its callbacks.
    const auto send = [this](const Callback<QList<User>> &onUsers, const Delegate::ErrorDelegate &onError) {
        _send = [this, onUsers, onError] { NetworkAPIManager::getUsers({{"search", _search}}, onUsers, onError); };
        _typing.trigger();
    };
    const auto onUsers = [this](const QList<User> &users) {
        show(users);
        // A contact whom the player knows on Zib is marked so, not invited by SMS.
        const auto onMatches = [this](const QList<Contact> &matches) {
            contacts->init(matches);
            contacts->findUsers();
        };
        ContactsManager::instance()->searchContacts(_search, {_contactsReply.renew(), onMatches});
    };
    load->load<QList<User>>(send, onUsers);
}

void SearchUsersAndContactsScrollView::searchingUsers()
{
    if (_send)
        std::exchange(_send, {})();
}
