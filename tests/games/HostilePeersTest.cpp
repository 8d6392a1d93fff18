#include "games/AllGames.h"
#include "support/TestLog.h"
#include "support/fuzz/HostilePeer.h"

namespace {

struct HostilePeersTest : AllGamesTest
{
    /// Something that a peer, the player or the passing of time may do in a game.
    void disturb()
    {
        Fuzzer &dice = peer.dice;
        if (dice.onceIn(150))
            comeOrGo();
        if (dice.onceIn(25))
            peer.tapAnything(driver);
        if (dice.onceIn(40))
            face.show(float(dice.below(2)), float(dice.below(2)), float(dice.below(2)));
        if (dice.onceIn(4))
            jump(dice.onceIn(10) ? dice.below(8) : dice.below(10) / 20.0);

        Json message = peer.message(room()->uids() << "77");
        if (!dice.onceIn(20))
            message["game"] = id;
        // These end the game, and with it the chance to find anything.
        static const QList<Json> endings{"closeGame", "couldNotLoadGame"};
        if (!endings.contains(message["state"]) || dice.onceIn(30))
            socket.receive(dice.onceIn(15) ? "playerState" : "game", message);
    }

    void comeOrGo()
    {
        const QString uid = QString::number(2 + peer.dice.below(6));
        room()->uids().contains(uid) ? dropPlayer(uid) : addPlayer(uid);
        // Some games send a player who is left alone to a new channel.
        EXPECT_TRUE(advanceUntil([this] { return socket.isOpen() && !room()->uids().isEmpty(); }));
    }

    /// One long frame.
    void jump(double seconds)
    {
        Clock::instance()->advance(Clock::fromSeconds(seconds));
        frames();
        for (const EventData &sent : socket.allSent())
            peer.overhear(sent.data);
        socket.clearSent();
    }

    /// Left in peace, the player is in the room or in a game that the games button ends.
    void getOut()
    {
        // A "loadGame" may still be on its way.
        jump(1);
        for (int second = 0; second < 60 && hub()->isPlayingGame(); ++second) {
            if (room()->isGameStarted() && !driver.shows("gameLoadingSplash"))
                room()->closingGame();
            jump(1);
        }
        ASSERT_FALSE(hub()->isPlayingGame());
        // One who was only watching has no button for it, and waits for the others.
        say("2", "closeGame");
        for (int second = 0; second < 4; ++second)
            jump(1);
        ASSERT_EQ(gameScene(), nullptr);
        EXPECT_FALSE(AudioController::instance()->isSilenced() || AudioController::instance()->muteAudio());
    }

    HostilePeer peer{{"src/games", "src/room/channel"}};
};
FOR_ALL_GAMES(HostilePeersTest);

} // namespace

TEST_P(HostilePeersTest, NeverCrashOrTrapThePlayer)
{
    gather(3);
    for (int left = Fuzzer::rounds(1500); left > 0 && !HasFailure();) {
        TestLog::clear();
        while (room()->uids().size() < 1 + peer.dice.below(4))
            comeOrGo();
        peer.dice.onceIn(4) ? say("2", "loadGame", {{"game", id}}) : pick(id);
        // The game loads only when the pick has been relayed.
        frames(2);
        // Most of the time the handshake is left alone, so that the game gets going.
        for (int steps = peer.dice.onceIn(4) ? 1 : 20; steps > 0; --steps)
            jump(0.5);

        for (int messages = 0; messages < 300 && hub()->isPlayingGame(); ++messages, --left)
            disturb();
        ASSERT_NO_FATAL_FAILURE(getOut());
        --left;
    }

    for (const QString &uid : room()->otherUserIds())
        dropPlayer(uid);
    addPlayer("8");
    pick(id);
    EXPECT_TRUE(advanceUntil([] { return room()->isGameStarted(); }, 30));
}
