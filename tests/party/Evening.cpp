/*
 * Seats a party at one club table and takes it through a game from pick to end. Everyone should be
 * seated before a game is played, since the first player picks and ends it for the whole party.
 * Both functions fail through fatal assertions, which leave only the function they stand in, so
 * callers wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "party/Evening.h"

#include "party/games/Games.h"

void meetAtTheClub(Party &party, int players)
{
    while (party.size() < players) {
        Player &player = party.add();
        party.server.joinClub(player.account);
        if (&player != &party[0])
            party.server.makeFriends(party[0].account, player.account);
    }
    for (Player &player : party.players)
        player.launch({}, party.speed);

    const Json tables = party.server.call(party[0].account, "channels/get/", {{"channelFilter", "vorenta"}});
    const QString table = tables["data"]["channels"][0]["channelId"].get<QString>();
    for (int number = 0; number < players; ++number) {
        // Of five players, 0 and 1 tap the table and 2 to 4 come through a friend. A lone player
        // would be sent to a friend too, as 1 / 2 is 0.
        if (number < players / 2) {
            ASSERT_TRUE(party[number].tap(table + "/onTapJoinTable"));
        } else {
            ASSERT_TRUE(party[number].tap("friendTab"));
            ASSERT_TRUE(party[number].tap("joinFriendButton"));
        }
        ASSERT_TRUE(waitUntil([&] { return party[number].channelId() == table; }));
        ASSERT_TRUE(party[number].waitForPlayers(number + 1));
    }
    ASSERT_TRUE(party.forAll([players](Player &player) { return player.waitForPlayers(players); }));
}

void playThrough(Party &party, const QString &game)
{
    // A name without an entry yields a null pointer below, so a new game needs one here.
    static const QMap<QString, void (*)(Party &)> plays{
        {"bad_jokes", playBadJokes},
        {"dodgeball", playDodgeball},
        {"draw", playNosePaint},
        {"gibberish", playGuesserGame},
        {"laugh_challenge", playLaughChallenge},
        {"reactionTime", playReactionTime},
        {"regularGibberish", playGuesserGame},
        {"what_am_i", playGuesserGame},
        {"whisper_challenge", playWhisperChallenge},
        {"whisper_challenge_korea", playWhisperChallenge},
    };
    SCOPED_TRACE(game.toStdString());
    ASSERT_TRUE(party.pick(game));
    ASSERT_NO_FATAL_FAILURE(plays[game](party));
    party[0].shot("evening-" + game);
    ASSERT_TRUE(party.endGame());
}
