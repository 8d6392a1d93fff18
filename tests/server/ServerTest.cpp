/*
 * Implements the helpers the server tests share: calls that check the reply's envelope, direct SQL
 * on the server's database, and small readers for lists and files.
 */
#include "ServerTest.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>

Json ServerTest::get(const Account &account, const QString &endpoint, const Json &body)
{
    Json reply = server.call(account, endpoint, body);
    // A failed check is recorded but does not end the test; the data returned is then null if the
    // reply has none.
    EXPECT_EQ(reply["r"], "s") << endpoint << ": " << reply;
    return reply["data"];
}

testing::AssertionResult ServerTest::refuses(const Account &account, const QString &endpoint, const Json &body)
{
    Json reply = server.call(account, endpoint, body);
    const bool isFailure = reply["r"] == "e" && reply["e"].is_string() && !reply.contains("data");
    return testing::AssertionResult(isFailure) << endpoint << " " << body.dump() << " gave " << reply.dump();
}

Json ServerTest::userSeenBy(const Account &viewer, const Account &user)
{
    return get(viewer, "user/get", {{"userId", user.userId}});
}

void ServerTest::runSql(const QString &sql)
{
    // Declared before the database handle so that it runs after the handle is gone; Qt warns when
    // a connection is removed while still in use.
    const auto cleanUp = qScopeGuard([] { QSqlDatabase::removeDatabase("test"); });
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
    db.setDatabaseName(server.dataDir() + "/zib.sqlite");
    ASSERT_TRUE(db.open() && QSqlQuery(db).exec(sql));
}

QStringList pluck(const Json &list, const char *key)
{
    QStringList values;
    for (const Json &object : list)
        values.append(object.value(key, QString()));
    return values;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
