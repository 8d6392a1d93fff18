/*
 * Owns the platform services and the core managers as members of one struct, so that their order
 * of declaration sets their lifetimes. App makes it once, after its window and before its scenes.
 */
#pragma once

#include "app/Options.h"
#include "core/CoreServices.h"
#include "platform/camera/LinuxCamera.h"
#include "platform/channel/WebRtcVideoChannel.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Reachability.h"
#include "platform/face/tracker/MeshFaceTracking.h"
#include "platform/media/LinuxVideoPlayer.h"
#include "platform/media/Mp4Recorder.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtWebSocketClient.h"
#include "platform/phone/desktop/DesktopPhone.h"
#include "platform/providers/LinuxProviders.h"
#include "platform/secrets/SecretStore.h"
#include "platform/session/DesktopScreenWake.h"
#include "platform/session/LinkInbox.h"

/// The Linux implementation of every platform service. Making one publishes it; a port to a phone replaces this list.
struct Services
{
    explicit Services(const Options &options);

    // Members are made from here down and destroyed in reverse, whatever order the constructor's
    // initializer list has. Moving one changes which services exist while it is made.
    KeyValueStore store;
    SystemReachability reachability;
    std::unique_ptr<SecretStore> secrets;
    QtHttpClient http;
    QtWebSocketClient webSockets;
    DesktopPhone phone;
    LinuxCamera camera;
    LinuxVideoPlayback videoPlayback;
    Mp4RecorderFactory recorders;
    MeshFaceTracking faceTracking;
    WebRtcVideoChannel videoChannel;
    LinuxProviders providers;
    DesktopScreenWake screenWake;
    LinkInbox links;
    // Stays last: the core managers need the platform services above to exist before them and to
    // outlive them.
    CoreServices core;
};
