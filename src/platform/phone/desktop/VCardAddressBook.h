#pragma once

#include "platform/engine/Component.h"
#include "platform/phone/AddressBook.h"

/// The contacts of a vCard file. With no file named there are none; one that can't be read is Restricted.
class VCardAddressBook : public Component, public AddressBook
{
public:
    explicit VCardAddressBook(QString file);

    Status status() const override;
    void read(ReadCallback onFinished) override;

private:
    QString _file;
};
