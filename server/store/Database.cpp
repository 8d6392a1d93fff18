#include "server/store/Database.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

bool Database::open(const QString &path)
{
    _connection = QSqlDatabase::addDatabase("QSQLITE");
    _connection.setDatabaseName(path);
    // Waiting for another program's lock would stall the relay too.
    _connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=500");
    if (!_connection.open())
        return false;

    // A commit outlives the process at once, without the relay waiting for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA foreign_keys = ON");

    return !_hasFailed && transaction([this] {
        if (text("PRAGMA user_version") != "0")
            return;
        _runScript(":/store/schema.sql");
        _runScript(":/store/seed.sql");
        run("PRAGMA user_version = 1");
    });
}

bool Database::transaction(const std::function<void()> &work)
{
    _hasFailed = false;
    if (!_connection.transaction())
        return false;
    work();
    if (!_hasFailed && _connection.commit())
        return true;
    _connection.rollback();
    return false;
}

int Database::run(const QString &sql, const QVariantList &values)
{
    return _execute(sql, values).numRowsAffected();
}

QList<Database::Row> Database::rows(const QString &sql, const QVariantList &values)
{
    QList<Row> result;
    for (QSqlQuery query = _execute(sql, values); query.next();)
        result.append({query.record()});
    return result;
}

QStringList Database::texts(const QString &sql, const QVariantList &values)
{
    QStringList result;
    for (QSqlQuery query = _execute(sql, values); query.next();)
        result.append(query.value(0).toString());
    return result;
}

QSqlQuery Database::_execute(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(_connection);
    query.setForwardOnly(true);
    const bool isPrepared = query.prepare(sql);
    for (const QVariant &value : values) {
        // Qt would bind a null QString as NULL.
        const bool isEmptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        query.addBindValue(isEmptyText ? QVariant("") : value);
    }
    if (!isPrepared || !query.exec()) {
        _hasFailed = true;
        qWarning().noquote() << "[Database]" << query.lastError().text() << "in:" << sql.simplified();
    }
    return query;
}

void Database::_runScript(const QString &path)
{
    QFile script(path);
    _hasFailed |= !script.open(QIODevice::ReadOnly);
    for (const QString &statement : QString::fromUtf8(script.readAll()).split(";\n", Qt::SkipEmptyParts))
        run(statement);
}
