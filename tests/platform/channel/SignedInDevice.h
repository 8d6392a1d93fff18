#pragma once

#include "platform/base/VideoPass.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"
#include "support/channel/BarePeer.h"

#include <QNetworkRequest>
#include <QWebSocket>

/// One device of a player at the table: its socket to the backend, which lets its sign-in into the video server, and
/// its link to the video room, on the pass of that sign-in.
struct SignedInDevice
{
    SignedInDevice(ServerProcess &backend, ServerProcess::Account signIn)
        : account(std::move(signIn))
        , peer(QUrl(backend.config().at("URL_VIDEO_CHANNEL").get<QString>()), VideoPass::of(account.session))
    {
        request.setUrl(QUrl(backend.config().at("URL_WEBSOCKET_QUILLO").get<QString>()));
        request.setRawHeader("Cookie", account.cookie());
        reconnect();
        peer.film(Qt::gray);
        peer.channel.join("party");
    }

    /// As the app does when the backend is back.
    void reconnect()
    {
        socket.open(request);
        EXPECT_TRUE(waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }

    ServerProcess::Account account;
    QNetworkRequest request;
    QWebSocket socket;
    BarePeer peer;
};
