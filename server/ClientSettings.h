#pragma once

#include <QString>

struct Backend;

/// The settings files that point an app at this server.
namespace ClientSettings {

/// client.json for apps on this machine, and friends.json when there is a public address. The video address is empty
/// without a video server. The demo key, for the demo lobby, goes only to this machine's apps.
bool write(Backend &backend, const QString &localOrigin, const QString &localVideoUrl, const QString &demoVideoKey);

} // namespace ClientSettings
