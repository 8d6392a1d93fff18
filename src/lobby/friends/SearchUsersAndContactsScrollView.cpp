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
            searchingUsers();
    });
}

void SearchUsersAndContactsScrollView::search(const QString &text)
{
    _search = text.toLower();
    _reply.cancel();
    clear();
    contacts->init({});
    if (_search.isEmpty())
        _typing.cancel();
    else
        _typing.trigger();
}

void SearchUsersAndContactsScrollView::searchingUsers()
{
    QObject *owner = _reply.renew();
    const auto onUsers = [this, owner](const QList<User> &users) {
        show(users);
        // A contact whom the player knows on Zib is marked so, not invited by SMS.
        const auto onMatches = [this](const QList<Contact> &matches) {
            contacts->init(matches);
            contacts->findUsers();
        };
        ContactsManager::instance()->searchContacts(_search, {owner, onMatches});
    };
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[FriendsManager] search error:" << error;
        load->setPhase(LoadState::Failed);
    };
    NetworkAPIManager::getUsers({{"search", _search}}, {owner, onUsers}, {owner, onError});
}
