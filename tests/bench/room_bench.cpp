// Six real apps in one channel, each tracking a moving face. The worst tile and the largest app count.

#include "bench/Require.h"
#include "party/Party.h"
#include "support/channel/BareCall.h"
#include "support/face/DrawnFaces.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <iostream>

namespace {

constexpr int players = 6;
constexpr double watchedSeconds = 10;

double rounded(double value)
{
    return std::round(value * 10) / 10;
}

/// From starting the program to the own picture in a channel. Start-up's fixed waits are 2100 of it.
qint64 startMs(Party &party)
{
    Player &first = party.add();
    QElapsedTimer timer;
    timer.start();
    first.launch(party.link());
    require(first.waitForPlayers(1));
    return timer.elapsed();
}

/// Five are in the call when the sixth, who is running already, opens their link.
int joinMs(Party &party)
{
    require(party.gather(players - 1));
    Player &last = party.add();
    last.launch();
    require(last.waitForPlayers(1));
    for (Player &player : party.players)
        require(player.perform({{"stampedCamera", DrawnFaces::path("smile")}}));
    require(last.clearTheView());

    const Json answer = last.request({{"timeLink", party.link()}, {"players", players}, {"seconds", 30}});
    require(party.gather(players));
    return answer.at("ms");
}

Json watchTheCall(Party &party)
{
    const auto cpuSeconds = [&party] {
        double sum = 0;
        for (const Player &player : party.players)
            sum += cpuSecondsOf(player.pid());
        return sum;
    };
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    for (Player &player : party.players)
        player.send({{"watchTiles", true}, {"seconds", watchedSeconds}});

    std::vector<double> rates, latencies, memories;
    for (Player &player : party.players) {
        const Json answer = player.receive(watchedSeconds);
        std::ranges::copy(answer.at("fps"), std::back_inserter(rates));
        std::ranges::copy(answer.at("latenciesMs"), std::back_inserter(latencies));
        memories.push_back(player.residentMb());
    }
    const double cpuPercent = 100 * (cpuSeconds() - cpuBefore) / players / (double(timer.elapsed()) / 1000);

    std::ranges::sort(latencies);
    return {{"tileFps", rounded(std::ranges::min(rates))},
            {"latencyMs", latencies.at(latencies.size() / 2)},
            {"memoryMb", rounded(std::ranges::max(memories))},
            {"cpuPercent", rounded(cpuPercent)}};
}

} // namespace

int main(int argc, char **argv)
try {
    runHeadless();
    const QGuiApplication application(argc, argv);
    Party party;
    Json figures{{"startMs", startMs(party)}};
    figures["joinMs"] = joinMs(party);
    figures.update(watchTheCall(party));
    std::cout << figures << std::endl;
} catch (const std::exception &error) {
    std::cerr << "The call did not come up: " << error.what() << std::endl;
    return 1;
}
