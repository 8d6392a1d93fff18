#pragma once

#include "support/drive/RemoteControl.h"

class Driver;
class ToneDevice;

/// camera.
void addCameraRequests(RemoteControl &remote);

/// screen, tap, type, key, drag, wait, gone, shot, link and focus.
void addPlayerRequests(RemoteControl &remote, Driver &driver);

/// tone and heard.
void addSoundRequests(RemoteControl &remote, ToneDevice &device);
