#pragma once

#include "platform/base/Json.h"

#include <optional>

/// The messages that the hub and the games send. The backend relays each to the whole channel, the sender included,
/// and a device acts on that copy, never when it sends.
namespace GameMessage {

/// The order in which the sender's keys follow "uid".
enum class Signature { UserFirst, ChannelFirst };

/// Appends who is sending: "uid", "userId" and "channelId".
Json sign(Json data, Signature signature = Signature::UserFirst);

/// The uid of the player whose device sent a relayed message, by the user that the backend names in it; none when that
/// user is not in the channel. The "uid" that the message claims is only the sender's word, which the room takes as it
/// takes their introduction: for a uid of the channel that nobody else has claimed.
std::optional<QString> senderOf(const Json &message);

/// Sends the data as it is, under the action "game".
void send(const Json &data);

/// A peer's text, cut to more than any label can show: laying out all of it could stall the frame.
QString shortened(const QString &text);

/// Tells this device's hub and game, and nobody else.
void raiseLocalState(const QString &state);

} // namespace GameMessage
