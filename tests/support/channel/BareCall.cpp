/*
 * Measures a call among six peer processes by taking totals twice, about ten seconds apart, and
 * working on the differences. The first totals count only once every link is up, which keeps the
 * cost of connecting out of the result.
 */
#include "support/channel/BareCall.h"

#include "support/channel/BarePeerProcess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <ctime>
#include <list>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr size_t peerCount = 6;
constexpr auto duration = 10s;

struct Totals
{
    double cpuSeconds = 0;
    std::vector<int> framesPerLink;

    // Six peers each receive from five others, so thirty links must have delivered more than 30
    // frames apiece.
    bool isEveryLinkUp() const
    {
        return size_t(std::ranges::count_if(framesPerLink, [](int frames) { return frames > 30; }))
            == peerCount * (peerCount - 1);
    }
};

Totals totalsOf(std::list<BarePeerProcess> &peers)
{
    Totals totals;
    for (BarePeerProcess &peer : peers) {
        totals.cpuSeconds += cpuSecondsOf(peer.pid());
        Json report = peer.report();
        for (const Json &frames : report["frames"])
            totals.framesPerLink.push_back(frames);
    }
    return totals;
}

} // namespace

// Stays at 0 when the process has no readable clock, for instance because it has gone.
double cpuSecondsOf(qint64 pid)
{
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(pid_t(pid), &clock) == 0)
        clock_gettime(clock, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

Json measureBareCall(const QString &configFile, const QStringList &peerOptions)
{
    // A list builds each peer in place and never moves it, which a QProcess member would not
    // allow.
    std::list<BarePeerProcess> peers;
    while (peers.size() < peerCount)
        peers.emplace_back(configFile, "bare", peerOptions);

    Totals before;
    for (const QDeadlineTimer deadline(60s); !before.isEveryLinkUp(); before = totalsOf(peers)) {
        if (deadline.hasExpired())
            return {};
        std::this_thread::sleep_for(200ms);
    }
    QElapsedTimer timer;
    timer.start();
    std::this_thread::sleep_for(duration);
    const Totals after = totalsOf(peers);
    const double seconds = double(timer.elapsed()) / 1000;
    if (!after.isEveryLinkUp())
        return {};

    int fewestFrames = INT_MAX;
    // Links are paired by position, so both totals must list peers and their links in the same
    // order.
    for (size_t link = 0; link < after.framesPerLink.size(); ++link)
        fewestFrames = std::min(fewestFrames, after.framesPerLink[link] - before.framesPerLink[link]);
    const auto rounded = [](double value) { return std::round(value * 10) / 10; };
    // For example, 12 processor seconds over 10 seconds give 100 * 12 / 10 / 6 = 20 percent per
    // peer.
    return {{"bareCpuPercent", rounded(100 * (after.cpuSeconds - before.cpuSeconds) / seconds / peerCount)},
            {"bareTileFps", rounded(fewestFrames / seconds)}};
}
