/*
 * Keeps ints and texts in one INI file inside the given folder, and ends every change with a sync
 * to disk.
 */
#include "platform/engine/KeyValueStore.h"

KeyValueStore::KeyValueStore(const QString &folder)
    : _settings(folder + "/settings.ini", QSettings::IniFormat)
{
}

void KeyValueStore::setInt(const QString &key, int value)
{
    _settings.setValue(key, value);
    _save();
}

void KeyValueStore::setString(const QString &key, const QString &value)
{
    _settings.setValue(key, value);
    _save();
}

void KeyValueStore::deleteKey(const QString &key)
{
    _settings.remove(key);
    _save();
}

void KeyValueStore::_save()
{
    // QSettings writes a new file and renames it over the old one.
    _settings.sync();
    // sync() returns no result, so the status is asked; a failed write is logged, and the caller
    // isn't told.
    if (_settings.status() == QSettings::AccessError)
        qWarning().noquote() << "[KeyValueStore] cannot write" << _settings.fileName();
}
