#pragma once

#include "server/budget/Budget.h"

#include <QStringList>

/// The price of each endpoint and each kind of socket frame, in tenths of a millisecond of the server's thread, as
/// measured on a small machine, and what a purse holds. Every route and every frame kind must have its row: the
/// server does not start while one is missing.
namespace Costs {

struct Cost
{
    double units = 0;
    /// For each KiB of the request's body or the frame: reading it takes time too, and some work grows with it.
    double perKiB = 0;

    double of(qint64 bytes) const { return units + perKiB * double(bytes) / 1024; }
};

/// What a purse holds, times `scale`.
Budget::Rates rates(double scale = 1);

/// The endpoints of the API, by path. Those open to anyone are paid by the source alone; the rest by the account too.
const Cost *ofEndpoint(const QString &path);
QStringList endpoints();

/// Other requests, such as "files" and "upload", and the socket's "handshake", paid by the source; and the "socket
/// bytes" that come after, paid by the account too.
const Cost *ofRequest(const QString &kind);
QStringList requests();

/// Frames that an app sends on its socket, by action; "other" for any action that the relay does not know. Paid by
/// the account and the source.
const Cost *ofFrame(const QString &action);
QStringList frames();

} // namespace Costs
