#include "server/budget/Costs.h"

#include <QHash>

namespace {

using Cost = Costs::Cost;
using Table = QHash<QString, Cost>;

// A player's app at its busiest, starting up or playing a game, spends a few hundred units a second. An account may
// spend a thirtieth of the thread, with room for two seconds of that; a source, which may be a household or a class,
// a fifth of it. So fifty flooding accounts from fifty sources leave more than a third of the thread to the others.
const Budget::Rates Rates = {
    .account = {.perSecond = 300, .burst = 1'500},
    .source = {.perSecond = 2'000, .burst = 40'000},
};

const Table Endpoints = {
    // Open to anyone. A sign-in's hash runs on a worker, which `SignInThrottle` bounds; this pays for the rest.
    {"config/get", {2}},
    {"time/get", {1}},
    {"user/connect", {20, 2}},
    {"user/exists", {10}},
    {"password/forgot", {20}},
    {"password/reset", {20}},
    {"email/request", {20}},
    {"email/verify", {10}},
    {"phone/auth", {20}},
    // Signed in: reads.
    {"user/get", {10}},
    {"users/get", {40}},
    {"users/connected/get", {60}},
    {"friends/get", {30}},
    {"invites/get", {20}},
    {"blocks/get", {10}},
    {"messages/get", {30}},
    {"channel/get", {20}},
    {"table/get", {10}},
    {"channelfilteruser/get", {10}},
    {"rooms/get", {60}},
    {"room/get", {40}},
    {"channels/get/", {40}},
    {"events/get", {20}},
    {"content/get", {20}},
    // One query for the whole list, but a long list is still read, parsed and matched.
    {"contacts/users", {20, 20}},
    // Signed in: writes. Each is also a commit to the disk.
    {"user/set", {30, 2}},
    {"contacts/set", {30, 20}},
    {"notification/add", {20, 2}},
    {"notification/remove", {10}},
    {"phone/set", {20}},
    {"phone/verify", {10}},
    {"friend/invite", {20}},
    {"invite/set", {20}},
    {"friend/remove", {20}},
    {"block/add", {20}},
    {"block/remove", {20}},
    {"user/wave", {10}},
    {"message/send", {20, 4}},
    {"channel/new", {20}},
    {"channelfilteruser/add", {20}},
    {"channelevents/subscribe", {10}},
    {"channelevents/unsubscribe", {10}},
    {"content/new", {20}},
};

const Table Requests = {
    // Photos, clips, art and the home page, which leave from the disk a piece at a time.
    {"files", {5}},
    {"upload", {50, 2}},
    {"handshake", {20}},
    // What comes on a socket, before any of it is read as frames: paid by the account too.
    {"socket bytes", {0, 24}},
};

const Table Frames = {
    // Relayed to the others at the table.
    {"game", {1, 2}},
    {"playerState", {1, 2}},
    {"quit", {1}},
    // A move tells friends and those who watch the table.
    {"update", {20}},
    {"status", {20}},
    {"ping", {1}},
    {"other", {1}},
};

const Cost *find(const Table &table, const QString &key)
{
    const auto found = table.constFind(key);
    return found == table.cend() ? nullptr : &*found;
}

} // namespace

Budget::Rates Costs::rates(double scale)
{
    const auto times = [scale](const Budget::Rate &rate) {
        return Budget::Rate{rate.perSecond * scale, rate.burst * scale};
    };
    return {times(Rates.account), times(Rates.source)};
}

const Cost *Costs::ofEndpoint(const QString &path)
{
    return find(Endpoints, path);
}

QStringList Costs::endpoints()
{
    return Endpoints.keys();
}

const Cost *Costs::ofRequest(const QString &kind)
{
    return find(Requests, kind);
}

QStringList Costs::requests()
{
    return Requests.keys();
}

const Cost *Costs::ofFrame(const QString &action)
{
    return find(Frames, action);
}

QStringList Costs::frames()
{
    return Frames.keys();
}
