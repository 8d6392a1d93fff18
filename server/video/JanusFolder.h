#pragma once

#include "server/video/VideoServer.h"

/// The folder that Janus runs in: its settings, and links to the only libraries it is to load.
namespace JanusFolder {

inline constexpr char loopbackShim[] = "loopback.so";

bool write(const VideoServer::Options &options, quint16 adminPort, const QString &adminSecret);
/// The WebSocket port in the settings that were last written there, or 0.
quint16 lastPort(const QString &folder);

} // namespace JanusFolder
