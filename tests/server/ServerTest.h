#pragma once

#include "support/ServerProcess.h"

using Account = ServerProcess::Account;

class ServerTest : public testing::Test
{
protected:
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
