#pragma once

#include <QString>

/// The one rule for a username, wherever one is chosen: 1 to 15 Latin letters and digits, with single dots or
/// underscores between them. It leaves no room for markup, blanks or look-alike letters.
bool isUsername(const QString &username);
