#pragma once

#include <QString>

/// What lets one sign-in into the video server. The app works it out from its session token, and the backend from the
/// same token when the app's socket proves it, so that the backend can take it back when the session ends.
namespace VideoPass {

QString of(const QString &sessionToken);
/// What the app labels its links to the video server with, so that the backend can find them. It gives the pass away
/// to nobody.
QString tagOf(const QString &pass);

} // namespace VideoPass
