#pragma once

#include "party/Pixels.h"
#include "party/Player.h"

#include <deque>

/// A real server with its video server, and real apps that meet in one channel.
///
///     Party party;
///     ASSERT_TRUE(party.gather(3));
///     ASSERT_TRUE(party[0].tap("microphone"));
///     EXPECT_TRUE(party[1].wait(party[0].uid() + "/micMuted"));
class Party
{
public:
    /// The apps' clocks run `speed` times as fast as real time. Video and sound keep their pace.
    explicit Party(double speed = 1);

    /// Brings in players, all at once, until there are so many, and waits until each has a clear view of all.
    testing::AssertionResult gather(int count);
    /// One more player, whose app has not been launched.
    Player &add();
    /// One more device of that player's account, not launched.
    Player &addDevice(const Player &owner);

    /// The first player picks the game from the gallery, and it starts for all.
    testing::AssertionResult pick(const QString &game);
    /// The first player ends the game, and all are back in the room.
    testing::AssertionResult endGame();

    /// Waits until an item of that name shows on somebody's screen. Null when it does not in time.
    Player *whoShows(const QString &name);
    /// Waits until it shows on every screen, with this text in it; or on none.
    testing::AssertionResult allShow(const QString &name, const QString &text = {});
    testing::AssertionResult noneShows(const QString &name);
    /// Has each player do something, and stops at the first who fails.
    testing::AssertionResult forAll(const std::function<testing::AssertionResult(Player &)> &step);

    /// The invitation to the party's channel.
    QString link() const { return "zib://join?c=" + channelId; }

    int size() const { return int(players.size()); }
    Player &operator[](int number) { return players.at(number); }

    ServerProcess server{ServerProcess::Video::On};
    const QString channelId = "party";
    std::deque<Player> players;
    const double speed;
};
