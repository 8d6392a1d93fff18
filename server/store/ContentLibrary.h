#pragma once

#include "platform/base/Json.h"

#include <QDir>

#include <optional>

struct Urls;

/// The games' words, jokes and clips. They are plain files, read anew for each request, so a host can change them while
/// the server runs.
class ContentLibrary
{
public:
    /// A file in an earlier folder takes the place of one with the same name in a later folder.
    ContentLibrary(const QList<QDir> &folders, const Urls &urls);

    /// The "items" of a content id; nothing when there is no such content.
    std::optional<Json> items(const QString &contentId) const;
    /// Empty unless the name is one of the listed clips.
    QString clipPath(const QString &name) const;

private:
    std::optional<QStringList> _entries(const QString &contentId) const;
    QMap<QString, QString> _clipPathsByName() const;

    QList<QDir> _folders;
    const Urls &_urls;
};
