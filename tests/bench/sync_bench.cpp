// Three real apps, whose clocks are minutes apart, start Reaction Time. The widest gap of three starts counts.

#include "bench/Require.h"
#include "party/Party.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Plays one round and returns the distance between its earliest and latest start: starts at 1000,
// 1004 and 1010 ms give 10. The round must end here, so that the next call can pick the game
// again.
qint64 startSkewMs(Party &party)
{
    require(party.pick("reactionTime"));
    for (Player &player : party.players)
        player.send({{"timeShown", "countdown"}, {"seconds", Player::patience}});
    std::vector<qint64> starts;
    starts.reserve(party.players.size());
    for (Player &player : party.players)
        starts.push_back(player.receive(Player::patience).at("ms"));
    require(party.endGame());
    return std::ranges::max(starts) - std::ranges::min(starts);
}

} // namespace

int main(int argc, char **argv)
try {
    runHeadless();
    const QGuiApplication application(argc, argv);
    Party party;
    require(party.gather(3));
    // With the first player's clock left alone, 7 and -4 put the outer two 11 minutes apart, far
    // more than any skew worth measuring.
    require(party[1].perform({{"shiftClock", 7}}));
    require(party[2].perform({{"shiftClock", -4}}));
    const qint64 widest = std::max({startSkewMs(party), startSkewMs(party), startSkewMs(party)});
    std::cout << Json{{"startSkewMs", widest}} << std::endl;
} catch (const std::exception &error) {
    std::cerr << "The game did not start: " << error.what() << std::endl;
    return 1;
}
