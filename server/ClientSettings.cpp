/*
 * Writes the JSON settings that apps start from: one file with this machine's addresses and, when
 * there is a public URL, a second with the addresses seen through the proxy. Both pass through one
 * helper, which adds the upload keys and the ids of the accounts that hold a special role at that
 * moment.
 */
#include "server/ClientSettings.h"

#include "server/Backend.h"
#include "server/common/Secrets.h"

#include <QSaveFile>

namespace {

bool writeFile(const QString &path, Backend &backend, const Urls &urls, const QString &videoUrl,
               const QString &demoVideoKey = {})
{
    // The website links come from the backend's own Urls, not from the parameter, so both files
    // show the same ones.
    Json settings = {
        {"URL_API_TANDOR", urls.api()},
        {"URL_WEBSOCKET_QUILLO", urls.socket()},
        {"URL_AWS_S3", urls.bucketPattern()},
        {"URL_VIDEO_CHANNEL", videoUrl},
        {"URL_WEBSITE", backend.urls.website()},
        {"URL_TERMS", backend.urls.website() + "#terms"},
        {"URL_PRIVACY", backend.urls.website() + "#privacy"},
        {"PATH_ADDRESS_BOOK", "contacts.vcf"},
        {"ACCESS_KEY_AWS_S3_UGC", backend.keys.uploadKeyId},
        {"ACCESS_SECRET_AWS_S3_UGC", backend.keys.uploadSecret},
        {"API_ANALYTICS", "local"},
        {"FEEDBACK_USERID", backend.db.text("SELECT id FROM users WHERE role = 'feedback'")},
        {"USERIDS_TEAM_ZIB", backend.db.texts("SELECT id FROM users WHERE role = 'staff' ORDER BY rowid")},
    };
    if (!demoVideoKey.isEmpty())
        settings["API_VIDEO_CHANNEL_DEMO"] = demoVideoKey;
    // The old file is replaced only by commit(), so a failure earlier in the chain leaves it
    // whole. The permissions are narrowed before the write because the text holds the upload
    // secret.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(QByteArray::fromStdString(settings.dump(4) + '\n')) > 0 && file.commit();
}

} // namespace

bool ClientSettings::write(Backend &backend, const QString &localOrigin, const QString &localVideoUrl,
                           const QString &demoVideoKey)
{
    const QDir &folder = backend.options.dataDir;
    if (!writeFile(folder.filePath("client.json"), backend, Urls{localOrigin}, localVideoUrl, demoVideoKey))
        return false;
    if (backend.options.publicUrl.isEmpty())
        return true;
    // Janus holds a message of any size in memory before it checks the key. So the proxy passes on only this path,
    // which a stranger can't guess.
    const QString videoPath = Urls::VideoPath + Secrets::digest(backend.keys.videoAppId).left(32);
    // Without a video server the address stays empty here too, rather than naming a path with
    // nothing behind it.
    const QString videoUrl = localVideoUrl.isEmpty() ? QString() : backend.urls.socket(videoPath);
    return writeFile(folder.filePath("friends.json"), backend, backend.urls, videoUrl);
}
