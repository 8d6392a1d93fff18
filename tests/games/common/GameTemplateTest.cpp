/*
 * Runs the bare game template in a room by picking a game of the catalogue and putting an inline
 * QML scene where that game's own scene was. playTemplate() makes the swap between the beginning
 * of the load and the start, and comes back once the game has started, so a test can go straight
 * on to rounds, departures or a player alone.
 */
#include "games/common/grids/GameTemplateWithLobbyLayout.h"
#include "support/games/GameTest.h"

#include <QQmlComponent>

namespace {

/// No game of the catalogue is the bare template, so it takes the place of one.
struct GameTemplateTest : GameTest
{
    void playTemplate(int players)
    {
        gather(players);
        pick("whisper_challenge");
        ASSERT_TRUE(advanceUntil([] { return room()->isGameLoading(); }));
        // The swap has to wait until the load is on, and to be done before the start, which the
        // new scene is to take part in.
        scenes.unload("WhisperChallenge");

        QQmlComponent source(scenes.qmlEngine());
        source.setData(R"(
            import QtQuick
            import Zib.Games.Common
            Item {
                GameTemplateWithLobbyLayout {
                    id: game
                    countdown: countdown; roundAnimation: banner; winConfetti: confetti; playAgainButton: again
                    layouts: layouts
                    numOfRoundsPerPlayer: 1
                }
                GameTemplatePlayerLayouts { id: layouts }
                GameGrid {
                    anchors.fill: parent
                    layouts: layouts
                    GameSlot { ScoreMarks { points: game.points; uid: parent.uid; badgeInset: Qt.point(20, 20) } }
                }
                StartCountdown { id: countdown }
                RoundBanner { id: banner }
                Confetti { id: confetti }
                PlayAgainButton { id: again }
            })",
                       QUrl("qrc:/TemplateScene.qml"));
        // The name is that of the scene just unloaded, because the load under way is for that
        // game.
        scenes.create("WhisperChallenge", source);
        ASSERT_TRUE(advanceUntil([] { return room()->isGameStarted(); }, 5));
    }
};

} // namespace

TEST_F(GameTemplateTest, LaysItsGridOverTheRoomAndCountsRounds)
{
    playTemplate(3);
    await("countdown", 2);
    awaitGone("countdown", 3.3);
    EXPECT_EQ(game<GameTemplateWithLobbyLayout>()->layouts->uidsBySlot(), (QStringList{selfuid, "2", "3"}));
    EXPECT_TRUE(QRectF(375, 0, 375, 667).contains(driver.rect("3/points_BG")));

    const auto nextRound = [this] {
        say("2", "next_round");
        return game<RoundGame>()->roundText();
    };
    // Three players with one round each make three rounds. The second message comes at once and is
    // not counted; the one 3 seconds later is. After the last round the text stays at 3/3.
    EXPECT_EQ(nextRound(), "Round 2/3");
    EXPECT_EQ(nextRound(), "Round 2/3");
    advance(3);
    EXPECT_EQ(nextRound(), "Round 3/3");
    advance(3);
    EXPECT_EQ(nextRound(), "Round 3/3");
}

TEST_F(GameTemplateTest, ThePlayerWhoIsLeftAloneMovesToAChannelOfTheirOwn)
{
    playTemplate(2);
    dropPlayer("2");
    // The scene goes as soon as the other player does, with no time passing, while the move to the
    // new channel may take a while.
    EXPECT_EQ(gameScene(), nullptr);
    EXPECT_TRUE(advanceUntil([] { return room()->channelId() == "home2"; }, 10));
}

TEST_F(GameTemplateTest, AloneItStartsWithNoMessageUntilSomebodyJoins)
{
    playTemplate(1);
    EXPECT_TRUE(game()->playsAlone());
    EXPECT_EQ(socket.count("game", "start"), 0);
    addPlayer("2");
    EXPECT_FALSE(game()->playsAlone());
    awaitSent("in_game", 2.1);
}
