/*
 * Keeps one secret as UTF-8 text in the file "session" of a profile folder. A file that can't be
 * opened reads as an empty string, the same as no secret.
 */
#include "platform/secrets/FileSecretStore.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

FileSecretStore::FileSecretStore(const QString &profileFolder)
    : _path(QDir(profileFolder).absoluteFilePath("session"))
{
}

QString FileSecretStore::read() const
{
    QFile file(_path);
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void FileSecretStore::write(const QString &secret)
{
    // The permissions narrow before the first byte is written.
    QSaveFile file(_path);
    // The first step that fails ends the chain before commit(), so the earlier file stays as it
    // was.
    const bool isSaved = file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(secret.toUtf8()) >= 0 && file.commit();
    if (!isSaved)
        qWarning().noquote() << "[FileSecretStore] cannot write" << _path << file.errorString();
}
