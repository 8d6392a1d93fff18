#pragma once

#include "support/ServerProcess.h"

using Account = ServerProcess::Account;

/// A server behind a proxy on this machine, as the hosting guide sets it up: "X-Real-IP" names each test's client.
class ServerTest : public testing::Test
{
protected:
    explicit ServerTest(const QStringList &moreOptions = {})
        : server(ServerProcess::Video::Off, QStringList{"--proxy", "127.0.0.1"} + moreOptions)
    {
    }

    /// The "data" of a call that must succeed.
    Json get(const Account &account, const QString &endpoint, const Json &body = Json::object());
    /// Whether the answer is a failure envelope.
    testing::AssertionResult refuses(const Account &account, const QString &endpoint, const Json &body);
    Json userSeenBy(const Account &viewer, const Account &user);
    /// Changes the database behind the server's back.
    void runSql(const QString &sql);

    ServerProcess server;
    const Account nobody;
};

/// One member of every object in a list.
QStringList pluck(const Json &list, const char *key);
QByteArray readFile(const QString &path);
