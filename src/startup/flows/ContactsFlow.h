#pragma once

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

public:
    using AuthFlow::AuthFlow;

    ContactListModel *const list = new ContactListModel(this);

    Q_INVOKABLE void onTapShowContacts();
    Q_INVOKABLE void onTapSkipContactsWithoutAddingFriends();
    void clear() override;

private:
    Task _showingContacts();
    void _onContacts(QList<Contact> contacts);
};
