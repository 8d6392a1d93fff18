#pragma once

#include <QHash>
#include <QVariant>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite file. Values reach a statement only as bound parameters, one for each "?". Texts go in and come out as
/// UTF-8, byte for byte: SQLite's UTF-16 calls take a leading U+FEFF or U+FFFE for a byte order mark, and turn U+FFFE
/// and U+FFFF into U+FFFD on the way out.
class Database
{
public:
    struct Row
    {
        /// By column name; the first column of a name wins.
        QHash<QString, QVariant> values;

        QString text(const char *column) const { return values.value(QLatin1String(column)).toString(); }
        qint64 number(const char *column) const { return values.value(QLatin1String(column)).toLongLong(); }
        bool flag(const char *column) const { return number(column) != 0; }
    };

    Database() = default;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    /// Makes the tables and their first rows when the file is new.
    bool open(const QString &path);

    /// All of the work is stored or none of it. False when any statement in it failed, so the work itself need not
    /// check.
    bool transaction(const std::function<void()> &work);

    /// Gives the number of rows changed.
    int run(const QString &sql, const QVariantList &values = {});
    QList<Row> rows(const QString &sql, const QVariantList &values = {});
    /// The first column of every row.
    QStringList texts(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row; empty when there is no row.
    QString text(const QString &sql, const QVariantList &values = {}) { return texts(sql, values).value(0); }
    bool exists(const QString &sql, const QVariantList &values = {}) { return !texts(sql, values).isEmpty(); }

private:
    /// Calls `onRow` for each row of the result.
    void _execute(const QString &sql, const QVariantList &values, const std::function<void(sqlite3_stmt *)> &onRow);
    void _fail(const QString &sql);
    void _runScript(const QString &path);

    sqlite3 *_connection = nullptr;
    bool _hasFailed = false;
};
