#pragma once

#include "ServerTest.h"

#include <QWebSocket>

/// An app's end of the WebSocket. It is open, or refused, once constructed.
class TestSocket : public QWebSocket
{
public:
    TestSocket(const ServerProcess &server, const Account &account, const QString &channelId = {});
    ~TestSocket() override;

    bool isOpen() const { return state() == QAbstractSocket::ConnectedState; }

    /// Adds the user's id unless the data has one.
    void send(const QString &action, Json data);
    void join(const QString &channelId);
    void leave();

    /// Returns once the server has handled all that this socket sent, and all that it had for this socket is here.
    void settle();
    /// Settles, then gives and forgets the data of the frames with that action.
    Json take(const QString &action);
    /// The same, once there is such a frame.
    Json waitFor(const QString &action);

private:
    QString _userId;
    QHash<QString, Json> _received;
};
