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
    // A loaded machine may take a while to start it; a test that went on before it held the pass would only see the
    // members refused.
    const QDeadlineTimer deadline(60s);
    while (!gate.isSettled() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!gate.isSettled())
        qFatal("The video server did not take the tests' pass within a minute.");
    QFile config(configFile());
    config.open(QIODevice::WriteOnly);
    config.write(toUtf8({{"URL_VIDEO_CHANNEL", janus.url().toString()}, {"API_VIDEO_CHANNEL", applicationId}}));
}
