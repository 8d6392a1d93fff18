#pragma once

#include <QUrl>

/// Whether the address is http or https: the only kinds that are loaded or opened when they come from outside.
bool isWebAddress(const QUrl &url);

/// Whether the address names this machine.
bool isLoopback(const QUrl &url);
