#pragma once

#include <QLocalServer>

/// A desktop starts a new process for every link that is opened. This passes the link from that process to the one
/// that already runs on the same profile, where it raises Application::onLink.
class LinkInbox
{
public:
    /// Starts listening, unless another process on this profile does.
    explicit LinkInbox(const QString &profile);

    /// False when no app runs on the profile. Needs no application object.
    static bool deliver(const QString &profile, const QString &link);

private:
    QLocalServer _server;
};
