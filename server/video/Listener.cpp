/*
 * Finds the port's listening sockets by inode in the kernel's TCP table, then looks for one of
 * those inodes among the process's open descriptors; what can't be read counts as not listening.
 */
#include "server/video/Listener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

constexpr char listening[] = "0A";

// The inodes of the IPv4 sockets that listen on 127.0.0.1 at the port, from the kernel's table.
QSet<QString> loopbackListeners(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // Port 80 becomes 0050; the table writes hex in capitals, arg() in small letters.
    const QString local = QStringLiteral("0100007F:%1").arg(port, 4, 16, QChar('0')).toUpper();
    QSet<QString> inodes;
    table.readLine(); // The heading.
    while (!table.atEnd()) {
        const QStringList fields = QString::fromLatin1(table.readLine()).split(' ', Qt::SkipEmptyParts);
        if (fields.size() > 9 && fields[1] == local && fields[3] == listening)
            inodes.insert(fields[9]);
    }
    return inodes;
}

} // namespace

bool listensOnLoopback(qint64 processId, quint16 port)
{
    const QSet<QString> inodes = loopbackListeners(port);
    if (inodes.isEmpty())
        return false;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(processId));
    // Without QDir::System these links would be left out, as a socket's link leads to no file.
    for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = descriptor.symLinkTarget().section('/', -1);
        // From "socket:[4711]", mid(8) drops the start and chopped(1) the bracket, which leaves
        // 4711.
        if (target.startsWith("socket:[") && inodes.contains(target.mid(8).chopped(1)))
            return true;
    }
    return false;
}
