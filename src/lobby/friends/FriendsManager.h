#pragma once

#include "lobby/friends/FriendsScrollView.h"
#include "lobby/friends/SearchUsersAndContactsScrollView.h"
#include "startup/contacts/ContactsScrollView.h"

/// The friends panel: the friends with their presence, the search, suggestions, contacts and ways to invite.
class FriendsManager : public Component, public Published<FriendsManager>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList *friendScrollView READ _friendRows CONSTANT)
    Q_PROPERTY(UserList *suggestedFriendsScrollView MEMBER suggestedFriendsScrollView CONSTANT)
    Q_PROPERTY(SearchUsersAndContactsScrollView *searchResults MEMBER searchResults CONSTANT)
    Q_PROPERTY(ContactsScrollView *contactsScrollView MEMBER contactsScrollView CONSTANT)
    Q_PROPERTY(UserList *contactUsers MEMBER contactUsers CONSTANT)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY searchTextChanged)

    ZIB_PROPERTY(QString, searchText, setSearchText)
    ZIB_PROPERTY(bool, isLoadingContacts, setIsLoadingContacts, false)
    ZIB_PROPERTY(bool, isContactsTitleShown, setIsContactsTitleShown, false)
    /// The last try to read the address book failed: access was refused, or the read went wrong.
    ZIB_PROPERTY(bool, isContactsUnreadable, setIsContactsUnreadable, false)
    ZIB_PROPERTY(bool, isAddTeamZibShown, setIsAddTeamZibShown, true)
    ZIB_PROPERTY(bool, isTeamZibInvited, setIsTeamZibInvited, false)

public:
    explicit FriendsManager(QObject *parent = nullptr);

    FriendsScrollView *const friendScrollView = new FriendsScrollView(this);
    UserList *const suggestedFriendsScrollView = new UserList(UserCell::Mode::Suggestion, this);
    SearchUsersAndContactsScrollView *const searchResults = new SearchUsersAndContactsScrollView(this);
    ContactsScrollView *const contactsScrollView = new ContactsScrollView(this);
    /// The players whom the player knows among the contacts shown, by whom the contacts offer friendship.
    UserList *const contactUsers = new UserList(UserCell::Mode::Search, this);

    /// A full load has arrived.
    bool friendListLoaded = false;

    /// The full load; `onShown` follows once the list shows.
    void loadFriends(const std::function<void()> &onShown = {});
    /// The quiet reload. Does nothing before the first full load.
    void showFriends();
    void loadFriendsAfterAcceptInvite();
    void showSuggestedFriends();
    void clearFriendsList();

    bool isFriend(const QString &userId) const;
    void countUnreadMessage(const QString &userId);
    void clearUnreadMessages(const QString &userId);

    /// What the tap showed at once follows the backend's answer.
    struct Answer
    {
        Callback<> done; ///< The answer went.
        Callback<> gone; ///< The request was no longer there to answer: it was answered on another device.
        std::function<void()> undo; ///< It did not go: what the tap showed is taken back.
    };
    void answerInvite(const QString &userId, bool isAccept, const Answer &answer);
    /// Both take the friend off the list at once, and put them back if the backend refuses.
    void removeFriend(const QString &userId);
    void blockUser(const QString &userId);

    bool isSearching() const { return !_searchText.isEmpty(); }
    Q_INVOKABLE void searchUsers(const QString &text);
    Q_INVOKABLE void onTapInputField() { _selectedInputField = true; }
    void clearSearchUsersField() { searchUsers({}); }

    Q_INVOKABLE void onTapShowContacts();
    Q_INVOKABLE void showContacts();
    void enableContactsButton(bool isShow) { setIsLoadingContacts(!isShow); }

    Q_INVOKABLE void shareLink();
    Q_INVOKABLE bool hasFacebook() const;
    Q_INVOKABLE void onTapAddFacebookFriends();
    Q_INVOKABLE void onTapInviteTeamZib();
    /// Every row of that user in the panel shows the player's request as sent, or as not sent after all.
    void showRequested(const QString &userId, bool isRequested = true);

Q_SIGNALS:
    void searchFieldDeselected();

private:
    UserList *_friendRows() const { return friendScrollView; }

    void _fetch(std::function<void()> onShown = {});
    void _onFullLoad();
    void _scheduleRefetch();
    void refreshFriends();
    void onEventStatus(const EventData &event);
    void _endFriendship(const QString &userId);
    void _drop(const QString &userId);
    std::pair<Callback<bool>, Callback<QString>> _withdraw(const QString &userId, const QString &refusal,
                                                           std::function<void()> onDone = {},
                                                           std::function<void()> onUndone = {});
    void _inviteTeamMember(int index);
    void _showContactUsers();
    User *getUserByUserId(const QString &userId);

    QList<User> _users;
    /// Friends whose removal or block the backend has yet to confirm. They stay in `_users`, unseen.
    QSet<QString> _withdrawn;
    /// What follows the friends' next load: the panel slides up after the first.
    QList<std::function<void()>> _onShown;
    bool _selectedInputField = false;
};
