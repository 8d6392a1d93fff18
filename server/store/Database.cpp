/*
 * Keeps one SQLite connection, sets it up and brings an older file's tables up to date. The
 * methods run, rows and texts go through _execute, which prepares, binds, steps and finalizes a
 * statement. A failure there is not returned but logged and kept in _hasFailed. That flag stays
 * set until the next transaction clears it, and decides at the transaction's end between COMMIT
 * and ROLLBACK.
 */
#include "server/store/Database.h"

#include "platform/base/Json.h"

#include <QDebug>
#include <QFile>

#include <sqlite3.h>

namespace {

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        return fromUtf8Exactly({reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                size_t(sqlite3_column_bytes(statement, column))});
    }
}

int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        // SQLITE_TRANSIENT has SQLite copy the bytes, since this array is gone before the
        // statement is stepped.
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), quint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        // A null text is bound as an empty one, never as NULL.
        const QByteArray utf8 = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, utf8.constData(), quint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

} // namespace

Database::~Database()
{
    sqlite3_close_v2(_connection);
}

bool Database::open(const QString &path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        return false;
    // Waiting for another program's lock would stall the relay too.
    sqlite3_busy_timeout(_connection, 500);

    // A commit outlives the process at once, without the relay waiting for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    // Set before the transaction below, since SQLite ignores a change of foreign_keys within one.
    run("PRAGMA foreign_keys = ON");

    return !_hasFailed && transaction([this] {
        const QString version = text("PRAGMA user_version");
        // A new file reads as 0 and skips both ALTER steps, so the schema must already hold usedAt
        // and clientId. Version 1 takes both steps, 2 only the second, 3 neither.
        if (version == "0") {
            _runScript(":/store/schema.sql");
            _runScript(":/store/seed.sql");
        }
        if (version == "1") {
            // Sign-ins from before count as used today.
            run("ALTER TABLE sessions ADD COLUMN usedAt INTEGER NOT NULL DEFAULT 0");
            // The default of 0 lies far beyond the limit in Sessions, which would end these
            // sign-ins when next met.
            run("UPDATE sessions SET usedAt = unixepoch()");
        }
        if (version == "1" || version == "2")
            run("ALTER TABLE messages ADD COLUMN clientId TEXT");
        // Rolled back with the rest on a failure, so the next open starts again from the old
        // version.
        run("PRAGMA user_version = 3");
        // For the bound on what one account writes in a day.
        run("CREATE INDEX IF NOT EXISTS messagesBySender ON messages (fromId, timestamp)");
        // For a message sent again, whose first sending was taken but not answered.
        run("CREATE INDEX IF NOT EXISTS messagesByClientId ON messages (fromId, clientId)");
    });
}

// Not to be nested: a BEGIN inside another's work fails, the inner work is skipped, and the flag
// left set makes the outer one roll back too.
bool Database::transaction(const std::function<void()> &work)
{
    _hasFailed = false;
    run("BEGIN");
    if (_hasFailed)
        return false;
    work();
    if (!_hasFailed) {
        run("COMMIT");
        if (!_hasFailed)
            return true;
    }
    // Not through run(): after some errors SQLite has already ended the transaction itself, and
    // this would only log a second failure.
    sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

int Database::run(const QString &sql, const QVariantList &values)
{
    _execute(sql, values, [](sqlite3_stmt *) {});
    return sqlite3_changes(_connection);
}

QList<Database::Row> Database::rows(const QString &sql, const QVariantList &values)
{
    QList<Row> result;
    _execute(sql, values, [&result](sqlite3_stmt *statement) {
        Row row;
        // From last to first, as insert() replaces: with columns id, name, id, column 2 goes in
        // first and column 0 then takes its place.
        for (int column = sqlite3_column_count(statement) - 1; column >= 0; --column)
            row.values.insert(QString::fromUtf8(sqlite3_column_name(statement, column)),
                              columnValue(statement, column));
        result.append(row);
    });
    return result;
}

QStringList Database::texts(const QString &sql, const QVariantList &values)
{
    QStringList result;
    _execute(sql, values, [&result](sqlite3_stmt *statement) { result.append(columnValue(statement, 0).toString()); });
    return result;
}

void Database::_execute(const QString &sql, const QVariantList &values,
                        const std::function<void(sqlite3_stmt *)> &onRow)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(_connection, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK)
        return _fail(sql);
    bool isBound = true;
    // Parameters count from 1. With more values than "?" a bind fails and the statement is not
    // run; with fewer, the rest stay NULL.
    for (int i = 0; i < values.size(); ++i)
        isBound = isBound && bind(statement, i + 1, values[i]) == SQLITE_OK;
    int step = isBound ? sqlite3_step(statement) : SQLITE_ERROR;
    for (; step == SQLITE_ROW; step = sqlite3_step(statement))
        onRow(statement);
    if (step != SQLITE_DONE)
        _fail(sql);
    sqlite3_finalize(statement);
}

void Database::_fail(const QString &sql)
{
    _hasFailed = true;
    qWarning().noquote() << "[Database]" << sqlite3_errmsg(_connection) << "in:" << sql.simplified();
}

void Database::_runScript(const QString &path)
{
    QFile script(path);
    _hasFailed |= !script.open(QIODevice::ReadOnly);
    // SQLite compiles just the first statement of a text, hence the split. No statement may have a
    // semicolon at a line's end inside it, and blank lines after the last one would make an empty
    // statement, which fails when stepped.
    for (const QString &statement : QString::fromUtf8(script.readAll()).split(";\n", Qt::SkipEmptyParts))
        run(statement);
}
