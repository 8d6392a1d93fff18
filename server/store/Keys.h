#pragma once

#include <QString>

class Database;

/// The secrets of this deployment, made at first start.
struct Keys
{
    QString uploadKeyId;
    QString uploadSecret;
    QString videoAppId;

    static Keys load(Database &db);
};
