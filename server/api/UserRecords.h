#pragma once

#include "platform/base/Json.h"
#include "server/store/Database.h"

class Presence;
struct Urls;

/// The one place where users become JSON, and so the one place that decides who may see what of whom.
class UserRecords
{
public:
    UserRecords(Database &db, const Presence &presence, const Urls &urls);

    /// Null when there is no such user.
    Json one(const QString &viewerId, const QString &userId) const;
    /// The users that a WHERE clause picks. It may speak of `user` and of `viewer`.
    Json where(const QString &viewerId, const char *clause, const QVariantList &values = {}) const;

private:
    Json _record(const QString &viewerId, const Database::Row &row) const;

    Database &_db;
    const Presence &_presence;
    const Urls &_urls;
};
