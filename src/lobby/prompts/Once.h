#pragma once

#include "platform/engine/KeyValueStore.h"

/// True the first time that this install asks about the key, and false ever after.
inline bool isFirstTime(const QString &key)
{
    if (KeyValueStore::instance()->getInt(key) != 0)
        return false;
    KeyValueStore::instance()->setInt(key, 1);
    return true;
}
