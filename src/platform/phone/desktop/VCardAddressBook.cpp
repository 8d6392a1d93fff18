/*
 * Serves contacts from a vCard file, with the Contacts permission as its gate. read() requests the
 * permission, then opens and parses the file in a deferred step, so each call sees the file as it
 * is at that time.
 */
#include "platform/phone/desktop/VCardAddressBook.h"

#include "platform/phone/Permissions.h"
#include "platform/phone/desktop/VCard.h"

#include <QFile>

VCardAddressBook::VCardAddressBook(QString file)
    : _file(std::move(file))
{
}

AddressBook::Status VCardAddressBook::status() const
{
    return Permissions::instance()->isGranted(Permission::Contacts) ? Status::Authorized : Status::NotDetermined;
}

void VCardAddressBook::read(ReadCallback onFinished)
{
    Permissions::instance()->request(Permission::Contacts);
    after(0, [this, onFinished] {
        QFile file(_file);
        if (_file.isEmpty()) {
            onFinished(Status::Authorized, {});
        } else if (file.open(QIODevice::ReadOnly)) {
            onFinished(Status::Authorized, parseVCards(file.readAll()));
        } else {
            // The caller learns only the status, so the reason goes to the log.
            qInfo().noquote() << "[VCardAddressBook] cannot read" << _file << "-" << file.errorString();
            onFinished(Status::Restricted, {});
        }
    });
}
