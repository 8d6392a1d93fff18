#pragma once

#include <QString>

/// The paths that the server answers, and their whole addresses under one origin. The database holds file names only,
/// so pictures keep working when the server moves to another port or behind a proxy.
struct Urls
{
    static inline const QString ApiPath = QStringLiteral("/tandor/");
    static inline const QString SocketPath = QStringLiteral("/quillo");
    static inline const QString BucketPath = QStringLiteral("/bucket/contentugc/");
    static inline const QString ArtPath = QStringLiteral("/art/");
    static inline const QString ClipsPath = QStringLiteral("/clips/");
    /// Not ours to answer: a proxy passes it on to the video server.
    static inline const QString VideoPath = QStringLiteral("/video/");

    /// Such as "https://zib.example.org".
    QString origin;

    QString website() const { return origin + '/'; }
    QString api() const { return origin + ApiPath; }
    QString socket(const QString &path = SocketPath) const { return "ws" + origin.mid(4) + path; }
    QString bucketPattern() const { return origin + "/bucket/[bucket]/"; }
    QString photo(const QString &name) const { return name.isEmpty() ? QString() : origin + BucketPath + name; }
    QString art(const QString &name) const { return origin + ArtPath + name; }
    QString clip(const QString &name) const
    {
        return origin + ClipsPath + QString::fromLatin1(name.toUtf8().toPercentEncoding());
    }
};
