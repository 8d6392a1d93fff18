#pragma once

#include "core/records/Record.h"

/// An entry of the address book.
struct Contact : Record<Contact>
{
    QStringList phoneNumbers; ///< As the address book gives them; never part of the JSON.
    QString name;
    QString phone;
    QString toPhone;

    static constexpr const char *idKey = nullptr;

    Contact() = default;
    explicit Contact(const Json &obj) { parse(obj); }

    QString getFirstName() const { return name.section(' ', 0, 0); }
    QString getLastName() const { return name.contains(' ') ? name.section(' ', -1) : QString(); }

    static void fields(auto &self, auto field)
    {
        field("n", self.name);
        field("P", self.phone);
        field("p", self.toPhone);
    }
};
