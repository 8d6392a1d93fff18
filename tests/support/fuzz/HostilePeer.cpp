/*
 * Builds messages from the states and keys that regular expressions find in the .cpp sources, and
 * from messages passed to overhear(). The constructor gathers the words once; message() then
 * either replays an overheard message with a few keys changed or starts a fresh one from a bare
 * state. All choices go through `dice`, so the lists it picks from must keep the same order from
 * run to run.
 */
#include "support/fuzz/HostilePeer.h"

#include "support/Testing.h"

#include <QDirIterator>
#include <QRegularExpression>

HostilePeer::HostilePeer(const QStringList &folders)
    : dice({"", " ", "0", "-1", "99999999999999999999", "<img src='x'>", "%1%2", "😀\n\u202e", "file:///etc/passwd",
            "http://127.0.0.1:1/clip.mp4", QString(3000, 'W')})
{
    static const QRegularExpression state(R"re((?:\bon\(|[sS]tate ==? )"(\w+)")re");
    // Takes the reader's kind and the key: Parser::getString(body, "contentId") gives "contentId"
    // with "String". A first argument with a comma or parentheses in it does not match.
    static const QRegularExpression key(R"re(Parser::get(\w+)\([^,()]+, "(\w+)")re");
    for (const QString &folder : folders) {
        for (QDirIterator files(sourcePath(folder), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            if (!file.fileName().endsWith(".cpp") || !file.open(QFile::ReadOnly))
                continue;
            const QString source = file.readAll();
            for (const QRegularExpressionMatch &match : state.globalMatch(source))
                _states.append(match.captured(1));
            for (const QRegularExpressionMatch &match : key.globalMatch(source))
                _keys.append({match.captured(2), match.captured(1)});
        }
    }
    // The order of a folder's files differs from one disk to the next.
    _states.sort();
    _states.removeDuplicates();
    std::ranges::sort(_keys);
    // Only neighbours are compared, hence the sort before. A key read as two kinds stays in twice,
    // and in message() the later one drawn wins.
    _keys.erase(std::unique(_keys.begin(), _keys.end()), _keys.end());
    // Left in, it would overwrite the state that message() has just chosen.
    _keys.removeIf([](const auto &entry) { return entry.first == "state"; });
}

void HostilePeer::overhear(const Json &message)
{
    _overheard[message.value("state", QString())] = message;
}

Json HostilePeer::message(const QStringList &names)
{
    const bool isReplay = !_overheard.isEmpty() && dice.onceIn(3);
    Json message = isReplay ? dice.pick(_overheard.values()) : Json{{"state", dice.pick(_states)}};
    // A replay has each key overwritten once in 12, so it stays close to the real message; a fresh
    // one gets about half of all keys.
    for (const auto &[key, reader] : std::as_const(_keys)) {
        if (dice.onceIn(isReplay ? 12 : 2))
            message[key.toStdString()] = _value(reader, names);
    }
    // This pass covers the state as well, so now and then even that is of the wrong type.
    for (Json &value : message) {
        if (dice.onceIn(25))
            value = dice.value();
    }
    return message;
}

void HostilePeer::tapAnything(Driver &driver, const QStringList &spared)
{
    QStringList names;
    for (const Json &item : driver.screen()) {
        const QString name = item["name"].get<QString>();
        // Spared names are matched against the part after the last slash, so "close" spares
        // "menu/close" too.
        if (item["enabled"] == true && !name.isEmpty() && !spared.contains(name.section('/', -1)))
            names.append(name);
    }
    if (!names.isEmpty())
        driver.tap(dice.pick(names));
}

Json HostilePeer::_value(const QString &reader, const QStringList &names)
{
    // `names` must hold at least one entry, for this branch picks from it directly.
    if (reader == "String")
        return dice.onceIn(6) ? dice.value() : Json(dice.pick(names));
    if (reader == "Boolean")
        return dice.onceIn(2);
    // The elements are only ever "Int" or "String", so the recursion goes one level deep.
    if (reader == "StringArray" || reader == "Object") {
        const QString element = reader == "Object" && dice.onceIn(2) ? "Int" : "String";
        Json list = Json::array();
        // Usually 0 to 6 elements, and once in 50 a list of 500.
        for (int count = dice.onceIn(50) ? 500 : dice.below(7); count > 0; --count)
            list.push_back(_value(element, names));
        return list;
    }
    static const QList<Json> extremes{INT_MIN, INT_MAX, INT64_MIN, INT64_MAX, 1000, 0.5, -1e300};
    // Mostly -1 to 6, near the edges of small indexes and counts; once in five an extreme or a
    // fraction.
    return dice.onceIn(5) ? dice.pick(extremes) : Json(dice.below(8) - 1);
}
