/*
 * Holds the players of one server and moves them as a group. The first player picks and ends the
 * games, and forAll then waits for the rest, so a pick or an end that succeeds has been seen on
 * every player's device.
 */
#include "party/Party.h"

Party::Party(double speed)
    : speed(speed)
{
}

testing::AssertionResult Party::gather(int count)
{
    // Only the missing are launched: with three present, gather(3) starts none and just waits for
    // the counts.
    while (std::ssize(players) < count)
        add().launch(link(), speed);

    return forAll([count](Player &player) {
        const testing::AssertionResult result = player.waitForPlayers(count);
        return result ? player.clearTheView() : result;
    });
}

Player &Party::add()
{
    // Tests keep this reference while they add more players, so the container must not move those
    // it has.
    return players.emplace_back(server, int(players.size()));
}

Player &Party::addDevice(const Player &owner)
{
    return players.emplace_back(server, int(players.size()), server.signInAgain(owner.account));
}

testing::AssertionResult Party::pick(const QString &game)
{
    Player &picker = players.front();
    testing::AssertionResult result = picker.tap("gamesListButton");
    if (result)
        result = picker.tap("gameListContainer/" + game);
    return result ? allShow("instructionsButton") : result;
}

testing::AssertionResult Party::endGame()
{
    testing::AssertionResult result = players.front().tap("gamesListButton");
    if (result)
        result = players.front().tap("onTapEndGameWarning");
    return result ? noneShows("instructionsButton") : result;
}

Player *Party::whoShows(const QString &name)
{
    auto found = players.end();
    const bool isFound = waitUntil([&] {
        found = std::ranges::find_if(players, [&](Player &player) { return player.shows(name); });
        return found != players.end();
    });
    // Null once the wait runs out; otherwise the first in order who shows it.
    return isFound ? &*found : nullptr;
}

testing::AssertionResult Party::allShow(const QString &name, const QString &text)
{
    return forAll([&](Player &player) { return player.wait(name, text); });
}

testing::AssertionResult Party::noneShows(const QString &name)
{
    return forAll([&](Player &player) { return player.waitGone(name); });
}

testing::AssertionResult Party::forAll(const std::function<testing::AssertionResult(Player &)> &step)
{
    // The players take the step one after another, and the first failure ends it, so those after
    // him are not tried.
    for (Player &player : players) {
        if (testing::AssertionResult result = step(player); !result)
            return result << " for " << player.account.name;
    }
    return testing::AssertionSuccess();
}
