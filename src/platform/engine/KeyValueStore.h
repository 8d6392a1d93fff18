#pragma once

#include "platform/engine/Published.h"

#include <QSettings>

/// Ints and texts that outlive the process. Every write is on disk, whole or not at all, when it returns.
class KeyValueStore : public Published<KeyValueStore>
{
public:
    explicit KeyValueStore(const QString &folder);

    bool hasKey(const QString &key) const { return _settings.contains(key); }
    int getInt(const QString &key, int fallback = 0) const { return _settings.value(key, fallback).toInt(); }
    QString getString(const QString &key) const { return _settings.value(key).toString(); }

    void setInt(const QString &key, int value);
    void setString(const QString &key, const QString &value);
    void deleteKey(const QString &key);

private:
    void _save();

    QSettings _settings;
};
