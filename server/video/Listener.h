#pragma once

#include <QtGlobal>

/// Whether the process itself holds the socket that listens on the loopback port. A port that was free when
/// it was chosen may be taken by any other program before the child binds it, and then a connection to the
/// port reaches that program instead.
bool listensOnLoopback(qint64 processId, quint16 port);
