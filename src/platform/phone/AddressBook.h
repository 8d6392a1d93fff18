#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QStringList>

/// The people whom the device knows.
class AddressBook : public Published<AddressBook>
{
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    struct Entry
    {
        QString firstName;
        QString lastName;
        QStringList phoneNumbers;

        bool operator==(const Entry &) const = default;
    };

    /// The entries count only when the status is Authorized.
    using ReadCallback = Callback<Status, QList<Entry>>;

    virtual ~AddressBook() = default;

    virtual Status status() const = 0;

    /// Asks for access where it has to, and answers after it has returned.
    virtual void read(ReadCallback onFinished) = 0;

    static QString statusName(Status status)
    {
        static const QStringList names{"not determined", "restricted", "denied", "authorized"};
        return names[int(status)];
    }
};
