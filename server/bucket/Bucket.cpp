/*
 * Keeps uploaded photos as files in one folder, with a database row for each name. A name starts
 * as a reserved row, an accepted upload writes the file and marks the row as stored, and from then
 * on the lookups find it.
 */
#include "server/bucket/Bucket.h"

#include "server/bucket/UploadPolicy.h"
#include "server/common/BodyLimits.h"
#include "server/common/Secrets.h"
#include "server/http/HttpReply.h"
#include "server/store/Database.h"

#include <QHttpServerRequest>
#include <QSaveFile>

Bucket::Bucket(const QDir &folder, Database &db, const Keys &keys)
    : _folder(folder)
    , _db(db)
    , _keys(keys)
{
}

QString Bucket::reserve(const QString &userId)
{
    const QString name = Secrets::token() + ".jpg";
    _db.run("INSERT INTO uploads (name, userId) VALUES (?, ?)", {name, userId});
    return name;
}

void Bucket::upload(const QHttpServerRequest &request, const HttpReply &reply)
{
    using Status = HttpReply::Status;
    const auto refuse = [&reply](Status status, const QByteArray &code) {
        reply.send(status, "application/xml", "<Error><Code>" + code + "</Code></Error>");
    };

    const FormData form = parseFormData(request.value("Content-Type"), request.body());
    if (!form.contains("file"))
        return refuse(Status::BadRequest, "MalformedPOSTRequest");
    // The signature and policy are checked before the key is looked up, so an unsigned form learns
    // nothing about which names are reserved.
    if (const QByteArray error = UploadPolicy::check(form, Name, _keys); !error.isEmpty())
        return refuse(Status::Forbidden, error);

    const QString name = QString::fromUtf8(form["key"]);
    // The key becomes a file name below, so it must equal a name that was reserved here. Once the
    // row is marked as stored, a second upload of that name ends here too.
    if (!_db.exists("SELECT 1 FROM uploads WHERE name = ? AND NOT isStored", {name}))
        return refuse(Status::Forbidden, "AccessDenied");
    // A refusal leaves the reservation open, so a smaller photo can still be sent under the same
    // name.
    if (form["file"].size() > BodyLimits::PhotoBytes)
        return refuse(Status::BadRequest, "EntityTooLarge");
    if (!_store(name, form["file"]))
        return refuse(Status::InternalServerError, "InternalError");

    reply.send(Status::Created, "application/xml", "<PostResponse><Key>" + name.toUtf8() + "</Key></PostResponse>");
}

bool Bucket::isUploadedBy(const QString &name, const QString &userId) const
{
    return _db.exists("SELECT 1 FROM uploads WHERE name = ? AND userId = ? AND isStored", {name, userId});
}

QString Bucket::pathOf(const QString &name) const
{
    return _db.exists("SELECT 1 FROM uploads WHERE name = ? AND isStored", {name}) ? _folder.filePath(name) : QString();
}

bool Bucket::_store(const QString &name, const QByteArray &bytes)
{
    // QSaveFile puts the bytes under the final name only on commit, so a short write leaves no
    // partial photo. The row is marked last: marked earlier, a failed write would leave `pathOf`
    // naming a file that isn't there.
    QSaveFile file(_folder.filePath(name));
    return _folder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()
        && _db.transaction([&] { _db.run("UPDATE uploads SET isStored = 1 WHERE name = ?", {name}); });
}
