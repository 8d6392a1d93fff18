#pragma once

#include <QDir>
#include <QHostAddress>

/// What the command line asks for.
struct ServerOptions
{
    QDir dataDir;
    /// Always on loopback: other machines come through the proxy. 0 takes a free one.
    quint16 port = 0;

    /// Where a TLS reverse proxy makes this server known, without a closing slash. Empty when there is none.
    QString publicUrl;
    /// The proxy whose "X-Real-IP" is believed; null believes none.
    QHostAddress proxy;
    /// What every account and source may spend, as a multiple of the usual.
    double budgetScale = 1;
    /// How long a client may take over the head of a request, over its body, and between requests.
    int patienceSeconds = 20;
    /// The oldest app that may start; empty lets every one in.
    QString minAppVersion;

    bool hasVideo = true;
    /// For signalling. 0 leaves the choice to the server.
    quint16 videoPort = 0;
    /// Where other machines send picture and sound. Null keeps them on loopback.
    QHostAddress mediaAddress;

    /// Ends the program on --help, and with exit code 2 on a bad option.
    static ServerOptions parse(int argc, char **argv);
};
