#include "party/Party.h"

Party::Party(double speed)
    : _speed(speed)
{
}

testing::AssertionResult Party::gather(int count)
{
    while (std::ssize(players) < count)
        add().launch(link(), _speed);

    for (Player &player : players) {
        testing::AssertionResult result = player.waitForPlayers(count);
        if (result)
            result = player.clearTheView();
        if (!result)
            return result << " for " << player.account.name;
    }
    return testing::AssertionSuccess();
}

Player &Party::add()
{
    return players.emplace_back(server, int(players.size()));
}
