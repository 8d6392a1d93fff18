#pragma once

#include "platform/net/HttpClient.h"

#include <QNetworkAccessManager>

class QtHttpClient : public HttpClient
{
protected:
    void _transmit(const HttpRequest &request, Completion completion) override;

private:
    QNetworkReply *_start(const HttpRequest &request);

    QNetworkAccessManager _network;
    QObject _listener; ///< Goes first, so that the requests that die with `_network` complete nothing.
};
