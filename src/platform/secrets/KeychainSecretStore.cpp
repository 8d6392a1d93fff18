/*
 * Answers reads from memory, while writes go to the keychain in the background and to the file
 * when that fails. The file, where there is one, wins over the keychain at the start.
 */
#include "platform/secrets/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QFile>

namespace {
constexpr auto service = "Zib";
}

KeychainSecretStore::KeychainSecretStore(const QString &profileFolder)
    : FileSecretStore(profileFolder)
    , _secret(QFile::exists(path()) ? FileSecretStore::read() : _readKeychain())
{
}

void KeychainSecretStore::write(const QString &secret)
{
    _secret = secret;
    // A sign-out must hold even if the app quits before the keychain has answered.
    if (secret.isEmpty())
        FileSecretStore::write({});

    auto *job = new QKeychain::WritePasswordJob(service, &_jobs);
    job->setKey(path());
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, &_jobs, [this, job, secret] {
        // A later write has replaced this secret, and its own job settles what happens to the
        // file.
        if (secret != _secret)
            return;
        if (job->error() == QKeychain::NoError)
            QFile::remove(path());
        else
            FileSecretStore::write(secret);
    });
    job->start();
}

QString KeychainSecretStore::_readKeychain() const
{
    QKeychain::ReadPasswordJob job(service);
    // The job lives on the stack and must not delete itself.
    job.setAutoDelete(false);
    job.setKey(path());
    QEventLoop loop;
    // Queued, so that a job that finishes before exec() still ends the loop.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.start();
    loop.exec();
    return job.textData();
}
