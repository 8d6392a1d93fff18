#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

#include <functional>

class QSqlQuery;

/// The SQLite file. Values reach a statement only as bound parameters, one for each "?".
class Database
{
public:
    struct Row
    {
        QSqlRecord record;

        QString text(const char *column) const { return record.value(QLatin1String(column)).toString(); }
        qint64 number(const char *column) const { return record.value(QLatin1String(column)).toLongLong(); }
        bool flag(const char *column) const { return number(column) != 0; }
    };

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
    QSqlQuery _execute(const QString &sql, const QVariantList &values);
    void _runScript(const QString &path);

    QSqlDatabase _connection;
    bool _hasFailed = false;
};
