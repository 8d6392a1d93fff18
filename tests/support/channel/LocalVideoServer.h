#pragma once

#include "server/video/VideoGate.h"
#include "server/video/VideoServer.h"

#include <QTemporaryDir>

/// A real video server on a free port, without the rest of the backend. Its one pass is the application id, which
/// every member uses.
class LocalVideoServer
{
    QTemporaryDir _folder;

public:
    static constexpr char applicationId[] = "test-application";

    explicit LocalVideoServer(const QHostAddress &mediaAddress = {});

    /// Deployment settings that name this server.
    QString configFile() const { return _folder.filePath("client.json"); }

    VideoServer janus;
    VideoGate gate;
};
