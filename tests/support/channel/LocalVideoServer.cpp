#include "support/channel/LocalVideoServer.h"

#include "platform/base/Json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

using namespace std::chrono_literals;

LocalVideoServer::LocalVideoServer(const QHostAddress &mediaAddress)
    : janus({.folder = _folder.filePath("video"), .mediaAddress = mediaAddress})
{
    if (!janus.start())
        qFatal("%s", qUtf8Printable(janus.errorString()));
    gate.serve(janus.adminUrl(), janus.adminSecret());
    gate.admit("the tests", applicationId);
    const QDeadlineTimer deadline(10s);
    while (!gate.isSettled() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile config(configFile());
    config.open(QIODevice::WriteOnly);
    config.write(toUtf8({{"URL_VIDEO_CHANNEL", janus.url().toString()}, {"API_VIDEO_CHANNEL", applicationId}}));
}
