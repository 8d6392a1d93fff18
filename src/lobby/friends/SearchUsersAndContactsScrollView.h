#pragma once

#include "lobby/common/LatestReply.h"
#include "lobby/friends/UserList.h"
#include "startup/contacts/ContactListModel.h"
#include "ui/behaviour/Debounce.h"

/// The results of the search field: users of the backend, then the address book's contacts.
class SearchUsersAndContactsScrollView : public UserList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the friends manager.")
    Q_PROPERTY(ContactListModel *contacts MEMBER contacts CONSTANT)

public:
    explicit SearchUsersAndContactsScrollView(QObject *parent);

    ContactListModel *const contacts = new ContactListModel(this);

    /// Drops the results so far, and looks for this text once the typing rests. An empty text looks for nothing.
    Q_INVOKABLE void search(const QString &text);

private:
    void _load();
    void searchingUsers();

    QString _search;
    Debounce _typing;
    /// The request of the load under way, sent once the typing rests.
    std::function<void()> _send;
    LatestReply _contactsReply;
};
