#pragma once

#include "platform/engine/Component.h"
#include "startup/contacts/ContactListModel.h"

/// The contacts in the lobby's friends panel, which come a page at a time.
class ContactsScrollView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContactListModel *rows MEMBER rows CONSTANT)
    /// While set, neither the show-contacts button nor its loading indicator shows.
    ZIB_PROPERTY(bool, isButtonHidden, hideButton, false)
    ZIB_PROPERTY(QString, buttonText, setButtonText, tr("Show my contacts"))

public:
    using Component::Component;

    ContactListModel *const rows = new ContactListModel(this);

    /// Adds the next page of these contacts; with `isClear`, starts again from the first.
    void initContacts(const QList<Contact> &contacts, bool isClear);
    void refresh();

Q_SIGNALS:
    /// A page is in place: the list should scroll to its end.
    void refreshed();

private:
    bool _reachedEndOfContactsList = false;
};
