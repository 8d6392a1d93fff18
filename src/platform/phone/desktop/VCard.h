#pragma once

#include "platform/phone/AddressBook.h"

/// Reads the names and phone numbers of a vCard file (versions 2.1 to 4.0), in its order.
/// Damaged lines and cards without a name or a number are skipped.
QList<AddressBook::Entry> parseVCards(const QByteArray &file);
