#pragma once

#include <QDir>

class Database;
class HttpReply;
class QHttpServerRequest;
struct Keys;

/// Stands in for the cloud storage that profile photos go to. Every player holds the signing key, so what protects a
/// photo is that its name is reserved first, can't be guessed, and is taken only once.
class Bucket
{
public:
    static constexpr const char *Name = "contentugc";

    Bucket(const QDir &folder, Database &db, const Keys &keys);

    /// Gives a new file name.
    QString reserve(const QString &userId);
    void upload(const QHttpServerRequest &request, const HttpReply &reply);

    bool isUploadedBy(const QString &name, const QString &userId) const;
    /// Empty unless a file of that name was uploaded.
    QString pathOf(const QString &name) const;

private:
    bool _store(const QString &name, const QByteArray &bytes);

    QDir _folder;
    Database &_db;
    const Keys &_keys;
};
