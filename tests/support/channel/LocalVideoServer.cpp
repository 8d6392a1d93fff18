#include "support/channel/LocalVideoServer.h"

#include "platform/base/Json.h"

#include <QFile>

LocalVideoServer::LocalVideoServer(const QHostAddress &mediaAddress)
    : janus({.folder = _folder.filePath("video"), .applicationId = applicationId, .mediaAddress = mediaAddress})
{
    if (!janus.start())
        qFatal("%s", qUtf8Printable(janus.errorString()));
    QFile config(configFile());
    config.open(QIODevice::WriteOnly);
    config.write(toUtf8({{"URL_VIDEO_CHANNEL", janus.url().toString()}, {"API_VIDEO_CHANNEL", applicationId}}));
}
