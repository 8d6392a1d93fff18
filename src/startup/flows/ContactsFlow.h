#pragma once

#include "core/net/UnreachableRetry.h"
#include "startup/contacts/ContactListModel.h"
#include "startup/flows/AuthFlow.h"

/// The page that offers to invite the people in the address book.
class ContactsFlow : public AuthFlow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")

public:
    enum Stage { NotAsked, Reading, Listed, Unreadable };
    Q_ENUM(Stage)

private:
    ZIB_PROPERTY(Stage, stage, setStage, NotAsked)
    Q_PROPERTY(ContactListModel *list MEMBER list CONSTANT)
    /// The contacts were not sent, or who is on Zib was not found: the backend can't be reached, and they are tried
    /// again; or it refused them.
    ZIB_FORM_CONTROL(FormWarning, contactsUnreachableWarning)
    ZIB_FORM_CONTROL(FormWarning, contactsWarning)

public:
    explicit ContactsFlow(QuilloAuth *auth);

    ContactListModel *const list = new ContactListModel(this);

    Q_INVOKABLE void onTapShowContacts();
    Q_INVOKABLE void onTapSkipContactsWithoutAddingFriends();
    void clear() override;

private:
    Task _showingContacts();
    void _onContacts(QList<Contact> contacts);
    void _send(const QList<Contact> &contacts);
    void _lookUp();
    void _onFailed(UnreachableRetry &retry, const QString &error, std::function<void()> request);
    void _showUnreachable();

    bool _isSendWaiting = false;
    bool _isLookUpWaiting = false;
    UnreachableRetry _sendRetry{this, [this](bool isWaiting) {
                                    _isSendWaiting = isWaiting;
                                    _showUnreachable();
                                }};
    UnreachableRetry _lookUpRetry{this, [this](bool isWaiting) {
                                      _isLookUpWaiting = isWaiting;
                                      _showUnreachable();
                                  }};
};
