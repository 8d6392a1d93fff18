/*
 * Hands the socket calls to SocketConnection, builds addresses from the deployment's settings and
 * takes reply envelopes apart. None of these methods keeps state except the id of this run.
 */
#include "core/net/NetworkAPIManager.h"

#include "core/config/Config.h"
#include "core/net/SocketConnection.h"

#include <QDebug>
#include <QUuid>

NetworkAPIManager *NetworkAPIManager::instance()
{
    static NetworkAPIManager manager;
    return &manager;
}

void NetworkAPIManager::connect(const QString &channelId, bool isReconnect)
{
    SocketConnection::instance()->open(channelId, isReconnect);
}

void NetworkAPIManager::disconnect()
{
    SocketConnection::instance()->close();
}

void NetworkAPIManager::updateChannel(const QString &channelId, const QString &roomId)
{
    qInfo() << "[NetworkAPIManager] updateChannelId";
    SocketConnection::instance()->announce(channelId, roomId);
}

void NetworkAPIManager::sendEvent(const QString &action, const Json &data)
{
    SocketConnection::instance()->send(action, data);
}

QString NetworkAPIManager::getUrlAPIApp(const QString &endpoint)
{
    return Config::deployment().URL_API_TANDOR + endpoint;
}

QString NetworkAPIManager::getUrlS3Bucket(const QString &bucket)
{
    // Works on a copy, because replace changes the string it is called on.
    return QString(Config::deployment().URL_AWS_S3).replace("[bucket]", bucket);
}

bool NetworkAPIManager::isError(const Json &reply)
{
    // Only the text "s" is a success. A reply that is null, lacks "r" or holds another kind there
    // reads as an error.
    return Parser::getString(reply, "r") != "s";
}

QString NetworkAPIManager::getError(const Json &reply)
{
    return Parser::getString(reply, "e");
}

Json NetworkAPIManager::getData(const Json &reply)
{
    // An error and a success without "data" both give null, so a caller that must tell them apart
    // asks isError.
    if (!isError(reply) && reply.contains("data"))
        return reply["data"];
    qInfo() << "[NetworkAPIManager] error";
    return {};
}

QString NetworkAPIManager::attemptId()
{
    // Made on the first call and kept until the process ends.
    static const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return id;
}
