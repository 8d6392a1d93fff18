/*
 * Checks over the server's API how much one account may store: push registrations, message text,
 * open uploads and contacts. Each test goes just past a limit, expects a refusal or the loss of
 * the oldest entries, and then counts the rows in the server's own SQLite file. Two accounts
 * exist, so that a limit reached by one can be shown not to bind the other.
 */
#include "ServerTest.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// How much each account may keep is the point here, not how fast it may ask.
class Storage : public ServerTest
{
protected:
    Storage()
        : ServerTest({"--budget", "1000"})
    {
    }

    int count(const QString &sql)
    {
        // Declared before the connection and the query, so it runs after both are destroyed: Qt
        // warns about a connection removed while still in use. A failed open or query gives -1,
        // which no count can equal.
        const auto cleanUp = qScopeGuard([] { QSqlDatabase::removeDatabase("count"); });
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(server.dataDir() + "/zib.sqlite");
        QSqlQuery query(db);
        return db.open() && query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
};

TEST_F(Storage, APushRegistrationIsOneThatAServiceWouldIssue)
{
    for (const auto &[type, token] :
         std::initializer_list<std::pair<QString, QString>>{{"ios", ""},
                                                            {"ios", QString("ab") + QChar(0) + "cd"},
                                                            {"ios", "ab\ncd"},
                                                            {"ios", "ab cd"},
                                                            {"ios", QString(10'001, 'a')},
                                                            {"pager", "abcd"},
                                                            {"android", "ab\u200bcd"}})
        EXPECT_TRUE(refuses(ann, "notification/add", {{"type", type}, {"token", token}})) << token.left(20);
    // Twelve devices, 0 to 11, register and ten rows stay, so two had to go. Device 11 came last
    // and must be among those kept.
    for (int device = 0; device < 12; ++device)
        get(ann, "notification/add", {{"type", "android"}, {"token", QString("fcm:APA91b-x_%1.y").arg(device)}});
    EXPECT_EQ(count("SELECT count(*) FROM pushRegistrations"), 10) << "the oldest make room";
    EXPECT_EQ(count("SELECT count(*) FROM pushRegistrations WHERE token = 'fcm:APA91b-x_11.y'"), 1);
}

TEST_F(Storage, AnAccountStoresNoMoreThanItsBound)
{
    server.makeFriends(ann, bob);
    // Nearly a day's worth, written in the last hour; and as much again two days ago, which no longer counts.
    runSql("INSERT INTO messages (fromId, toId, message, timestamp) VALUES ('" + ann.userId + "', '" + bob.userId
           + "', printf('%.*c', 9999990, 'x'), strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-1 hour')), ('" + ann.userId
           + "', '" + bob.userId
           + "', printf('%.*c', 9999990, 'x'), strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-2 days'))");
    get(ann, "message/send", {{"toUserId", bob.userId}, {"message", "hello"}});
    // The recent row holds 9,999,990 characters. "hello" makes 9,999,995 and is taken; the 11 of
    // "hello again" would make 10,000,006 and are refused. Bob may still send the same text, as
    // the sum is kept per sender.
    EXPECT_TRUE(refuses(ann, "message/send", {{"toUserId", bob.userId}, {"message", "hello again"}}));
    get(bob, "message/send", {{"toUserId", ann.userId}, {"message", "hello again"}});

    const Json photo = {{"bucket", "contentugc"}, {"extension", "jpg"}};
    for (int i = 0; i < 10; ++i)
        get(ann, "content/new", photo);
    EXPECT_TRUE(refuses(ann, "content/new", photo)) << "ten uploads under way";

    Json contacts = Json::array();
    // Padding to seven digits makes every number distinct, +1 555 0000000 to +1 555 0005000, so
    // merged duplicates cannot explain a count. One entry less gives exactly 5000, which is
    // accepted.
    for (int i = 0; i < 5001; ++i)
        contacts.push_back({{"p", QString("+1 555 %1").arg(i, 7, 10, QChar('0'))}});
    EXPECT_TRUE(refuses(ann, "contacts/set", {{"contacts", contacts}}));
    contacts.erase(contacts.begin());
    get(ann, "contacts/set", {{"contacts", contacts}});
    EXPECT_EQ(count("SELECT count(*) FROM contacts"), 5000);
}

} // namespace
