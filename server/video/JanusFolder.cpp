#include "server/video/JanusFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// A member that stays silent for session_timeout is dropped, though only 3 to 4 s later, when Janus next looks: a
// frozen app is gone from the others' rooms 7 to 8 s after it froze. Members ask every 0.3 s, so this is a hang of
// 4 s, longer than the 3 s after which the app gives up its server.
// Whoever creates a room may ask for a recording at any path, so every folder is protected.
constexpr char coreSettings[] = R"(general: {
    plugins_folder = "plugins"
    transports_folder = "transports"
    events_folder = "none"
    loggers_folder = "none"
    protected_folders = ["/"]
    debug_level = 3
    debug_timestamps = true
    debug_colors = false
    hide_dependencies = true
    session_timeout = 4
    token_auth = true
    admin_secret = "%1"
}
media: {
    min_nack_queue = 500
    no_media_timer = 0
    slowlink_threshold = 15
    %2
}
nat: {
    ice_lite = true
    ignore_mdns = true
    %3
}
)";

constexpr char webSocketFile[] = "janus.transport.websockets.jcfg";
constexpr char webSocketSettings[] = R"(general: {
    json = "compact"
    ws = true
    ws_ip = "127.0.0.1"
    ws_port = %1
}
admin: {
    admin_ws = true
    admin_ws_ip = "127.0.0.1"
    admin_ws_port = %2
}
)";

constexpr char videoRoomSettings[] = R"(general: {
    string_ids = true
}
)";

QString quoted(const QString &text)
{
    return QString(text).replace('\\', R"(\\)").replace('"', R"(\")");
}

// Nobody comes in without a pass that the backend added through the admin socket, whose secret stays with the
// backend: a key that every app held would let a device whose sign-in has ended back into every room.
QString coreSettingsFor(const VideoServer::Options &options, const QString &adminSecret)
{
    const QString secret = quoted(adminSecret);
    if (options.mediaAddress.isNull())
        return QString(coreSettings).arg(secret, QString(), R"(ice_enforce_list = "lo")");
    // Announcing the address, and not binding to it, also works behind a router that forwards the ports.
    return QString(coreSettings)
        .arg(secret, QString(R"(rtp_port_range = "%1")").arg(VideoServer::mediaPorts),
             QString("nat_1_1_mapping = \"%1\"\n    keep_private_host = true").arg(options.mediaAddress.toString()));
}

bool save(const QString &path, const QString &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

bool link(const QString &target, const QString &path)
{
    QFile::remove(path);
    return QFile::link(target, path);
}

bool linkJanusLibrary(const QDir &folder, const QString &name)
{
    return link(QDir(ZIB_JANUS_LIBRARIES).filePath(name), folder.filePath(name));
}

} // namespace

bool JanusFolder::write(const VideoServer::Options &options, quint16 adminPort, const QString &adminSecret)
{
    const QDir folder(options.folder);
    const QDir programs(QCoreApplication::applicationDirPath());
    // Only the owner may look inside, since the settings hold the admin secret.
    return folder.mkpath("plugins") && folder.mkpath("transports") && folder.mkpath("none")
        && QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        && linkJanusLibrary(folder, "plugins/libjanus_videoroom.so")
        && linkJanusLibrary(folder, "transports/libjanus_websockets.so")
        && link(programs.filePath(ZIB_LOOPBACK_SHIM), folder.filePath(loopbackShim))
        && save(folder.filePath("janus.jcfg"), coreSettingsFor(options, adminSecret))
        && save(folder.filePath(webSocketFile), QString(webSocketSettings).arg(options.port).arg(adminPort))
        && save(folder.filePath("janus.plugin.videoroom.jcfg"), videoRoomSettings);
}

quint16 JanusFolder::lastPort(const QString &folder)
{
    QFile file(QDir(folder).filePath(webSocketFile));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QRegularExpression(R"(ws_port = (\d+))").match(QString::fromUtf8(file.readAll())).captured(1).toUShort();
}
