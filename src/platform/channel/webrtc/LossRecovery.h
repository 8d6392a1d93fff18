#pragma once

#include "platform/gst/Gst.h"

#include <QString>

/// What it takes for webrtcbin and Janus to have lost video packets sent again while they are still of use,
/// and a key frame when that fails.
namespace LossRecovery {

/// Sets up a receiving webrtcbin for the server's offer, and returns the offer as it should be given to it.
QString prepare(GstElement *webrtc, const QString &offerSdp);

} // namespace LossRecovery
