/*
 * Plays the server for the sockets that the app opens, of which only the newest is current. Calls
 * on a connection pass to the server object, which records messages and echoes some of them; the
 * test's calls go the other way, as signals of the current connection. What the server does by
 * itself is put off by a frame or more, so each delayed step first checks that its socket is still
 * the current one or still open.
 */
#include "support/core/FakeSocket.h"

#include <gtest/gtest.h>

class FakeSocket::Connection : public WebSocket
{
public:
    explicit Connection(FakeSocket *server)
        : WebSocket(server)
        , _server(server)
    {
    }

    void send(const QString &text) override
    {
        // What is sent on a replaced socket, or before the opening, is lost and not recorded.
        if (_server->_current == this && _server->_isOpen)
            _server->_onSent(text);
    }

    void ping() override
    {
        if (_server->_current == this && _server->_isOpen)
            _server->_onPinged();
    }

    void close() override
    {
        if (_server->_current == this)
            _server->_current = nullptr;
        // Counted down here alone: a socket that failed or was closed by the server stays live
        // until the app closes it.
        --_server->_liveCount;
        deleteLater();
    }

private:
    FakeSocket *_server;
};

void FakeSocket::receive(const QString &action, const Json &data)
{
    receiveText(EventData::make(action, data).stringify());
}

void FakeSocket::receiveText(const QString &text)
{
    ASSERT_TRUE(isOpen()) << "No open socket for " << text.toStdString();
    Q_EMIT _current->messageReceived(text);
}

void FakeSocket::accept()
{
    ASSERT_TRUE(_current && !_isOpen) << "No socket is connecting";
    _isOpen = true;
    Q_EMIT _current->opened();
}

void FakeSocket::fail(int status)
{
    ASSERT_TRUE(_current) << "No socket to fail";
    // The current socket is cleared before the signal, so a listener that reconnects at once does
    // not have its new socket wiped.
    Q_EMIT std::exchange(_current, nullptr)->failed("scripted failure", status);
}

void FakeSocket::closeFromServer(int code)
{
    ASSERT_TRUE(_current) << "No socket to close";
    Q_EMIT std::exchange(_current, nullptr)->closed(code);
}

QList<Json> FakeSocket::sent(const QString &action, const QString &state) const
{
    QList<Json> found;
    for (const EventData &message : _sent) {
        if (message.action == action && (state.isEmpty() || Parser::getString(message.data, "state") == state))
            found.append(message.data);
    }
    return found;
}

Json FakeSocket::last(const QString &action, const QString &state) const
{
    const auto found = sent(action, state);
    return found.isEmpty() ? Json() : found.last();
}

WebSocket *FakeSocket::open(const QString &, const HttpHeaders &headers, double timeoutSeconds)
{
    _current = new Connection(this);
    _isOpen = false;
    _headers = headers;
    ++_connectCount;
    ++_liveCount;

    // Holds the socket of this very attempt, so a timer left from an earlier one cannot accept or
    // fail its successor.
    const auto isConnecting = [this, socket = _current] { return socket && socket == _current && !_isOpen; };
    after(0, [=, this] {
        if (acceptsConnects && isConnecting())
            accept();
    });
    after(timeoutSeconds, [=, this] {
        if (isConnecting())
            fail();
    });
    return _current;
}

void FakeSocket::_onSent(const QString &text)
{
    const EventData message(parseJson(text));
    _sent.append(message);
    if (relays && (message.action == "game" || message.action == "playerState" || message.action == "ping")) {
        after(0, [this, text] {
            // The socket may have closed in the frame between.
            if (isOpen())
                receiveText(text);
        });
    }
    onSent(message);
}

void FakeSocket::thaw()
{
    relays = true;
    // Relaying has to be on again by now, or _onPinged() would only hold the ping once more.
    // Several held pings get a single answer.
    if (std::exchange(_hasHeldPing, false))
        _onPinged();
}

void FakeSocket::_onPinged()
{
    if (!relays) {
        _hasHeldPing = true;
        return;
    }
    // A pong belongs to the socket that was pinged, and is dropped when another has taken its
    // place.
    after(0, [this, socket = _current] {
        if (isOpen() && socket == _current)
            Q_EMIT _current->ponged();
    });
}
