#pragma once

#include "support/ServerProcess.h"

/// Fills a profile folder as a finished sign-up to this account leaves it: the session saved, the onboarding seen, the
/// camera and the microphone allowed. An app that starts with it goes straight to the lobby.
void prepareProfile(const QString &folder, const ServerProcess::Account &account);
