#pragma once

#include "support/drive/RemoteControl.h"

class Driver;
class QQuickWindow;
class ToneDevice;

/// camera.
void addCameraRequests(RemoteControl &remote);

/// For the benchmark: shiftClock and timeShown.
void addClockRequests(RemoteControl &remote, Driver &driver);

/// screen, tap, type, key, drag, wait, gone, shot, link and focus.
void addPlayerRequests(RemoteControl &remote, Driver &driver);

/// room, and for the benchmark stampedCamera, watchTiles and timeLink.
void addRoomRequests(RemoteControl &remote, QQuickWindow &window);

/// tone and heard.
void addSoundRequests(RemoteControl &remote, ToneDevice &device);
