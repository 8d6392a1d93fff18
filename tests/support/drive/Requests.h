#pragma once

#include "support/drive/RemoteControl.h"

class Driver;

/// screen, tap, type, key, drag, wait, gone, shot, link and focus.
void addPlayerRequests(RemoteControl &remote, Driver &driver);
