/*
 * Judges a parsed address by scheme and host; names other than localhost are never looked up.
 */
#include "platform/base/Addresses.h"

#include <QHostAddress>

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isLoopback(const QUrl &url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}
