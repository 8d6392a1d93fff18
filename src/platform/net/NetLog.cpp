/*
 * Appends each line after a UTC time stamp, opening the file anew each time; if it can't be
 * opened, the line is silently lost.
 */
#include "platform/net/NetLog.h"

#include <QDateTime>
#include <QFile>

namespace {
QString tracePath;
}

void NetLog::setFile(const QString &path)
{
    tracePath = path;
}

void NetLog::write(const QString &line)
{
    if (tracePath.isEmpty())
        return;
    if (QFile file(tracePath); file.open(QFile::Append))
        file.write(QString("%1 %2\n").arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), line).toUtf8());
}
