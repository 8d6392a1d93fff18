/*
 * Gives out text lists and video clips from an ordered set of folders, read anew at each call.
 * items() turns the lines of a text file, or the clips found, into JSON; clipPath() finds a clip's
 * file by the same names. Earlier folders win over later ones: a whole list at a time for text,
 * name by name for clips.
 */
#include "server/store/ContentLibrary.h"

#include "server/common/Urls.h"

#include <QMap>
#include <QTextStream>

namespace {

const QStringList TextLists = {"jokes", "draw", "whisper", "vorentawhisper"};
const QStringList PairLists = {"gibberish", "regularGibberish"};
const QString Clips = QStringLiteral("laugh");
const QStringList VideoFiles = {"*.mp4", "*.m4v", "*.mov", "*.webm", "*.mkv", "*.ogv"};

} // namespace

ContentLibrary::ContentLibrary(const QList<QDir> &folders, const Urls &urls)
    : _folders(folders)
    , _urls(urls)
{
}

std::optional<Json> ContentLibrary::items(const QString &contentId) const
{
    Json items = Json::array();
    if (contentId == Clips) {
        for (const QString &name : _clipPathsByName().keys())
            items.push_back({{"url", _urls.clip(name)}});
        return items;
    }

    const bool hasPairs = PairLists.contains(contentId);
    // Only a listed id reaches _entries(), which makes a file name of it.
    const auto entries = hasPairs || TextLists.contains(contentId) ? _entries(contentId) : std::nullopt;
    if (!entries)
        return std::nullopt;
    for (const QString &entry : *entries) {
        const QString question = entry.section('|', 0, 0).trimmed();
        // Everything after the first bar is the answer: "a | b | c" gives "a" and "b | c". A line
        // without a bar has no answer, so a pair list drops it.
        const QString answer = entry.section('|', 1).trimmed();
        if (!hasPairs)
            items.push_back(entry);
        else if (!question.isEmpty() && !answer.isEmpty())
            items.push_back({{"q", question}, {"a", answer}});
    }
    return items;
}

QString ContentLibrary::clipPath(const QString &name) const
{
    return _clipPathsByName().value(name);
}

std::optional<QStringList> ContentLibrary::_entries(const QString &contentId) const
{
    for (const QDir &folder : _folders) {
        QFile file(folder.filePath(contentId + ".txt"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QStringList entries;
        for (QTextStream lines(&file); !lines.atEnd();) {
            const QString line = lines.readLine().trimmed();
            if (!line.isEmpty() && !line.startsWith('#'))
                entries.append(line);
        }
        // The first file that opens is the whole list, even when it has no entries.
        return entries;
    }
    return std::nullopt;
}

QMap<QString, QString> ContentLibrary::_clipPathsByName() const
{
    // The map sorts by name, which gives items() a steady order whatever the folders.
    QMap<QString, QString> paths;
    for (const QDir &folder : _folders) {
        for (const QFileInfo &file : QDir(folder.filePath(Clips)).entryInfoList(VideoFiles, QDir::Files)) {
            if (!paths.contains(file.fileName()))
                paths.insert(file.fileName(), file.filePath());
        }
    }
    return paths;
}
