/*
 * Gives each secret a random value only if its name is not yet stored, then reads back the stored
 * one, so later starts get the same keys.
 */
#include "server/store/Keys.h"

#include "server/common/Secrets.h"
#include "server/store/Database.h"

Keys Keys::load(Database &db)
{
    const auto key = [&db](const char *name, int bytes) {
        db.run("INSERT OR IGNORE INTO settings VALUES (?, ?)", {name, Secrets::token(bytes)});
        return db.text("SELECT value FROM settings WHERE name = ?", {name});
    };
    return {key("uploadKeyId", 10), key("uploadSecret", 20), key("videoAppId", 16)};
}
