#pragma once

#include <QString>

/// The one rule for a username, wherever one is chosen: 1 to 15 Latin letters and digits, with single dots or
/// underscores between them. It leaves no room for markup, blanks or look-alike letters.
bool isUsername(const QString &username);

/// The username as the backend keeps and compares it: composed and case-folded. A field shows it so, and checks and
/// saves what it shows: a capital İ stays one, where lower case would make it an i with a dot that passes for a–z.
QString usernameAsSaved(const QString &typed);
