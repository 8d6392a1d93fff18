#include "party/games/Games.h"

#include <QDeadlineTimer>

/// The second player guesses, and the third judges the first answer correct.
void playGuesserGame(Party &party)
{
    Player &guesser = party[1];
    Player &judge = party[2];
    ASSERT_TRUE(party[0].wait("guesserSelectionBox"));
    ASSERT_TRUE(party[0].tap("guesser" + guesser.uid()));
    ASSERT_TRUE(guesser.wait("guessText"));
    ASSERT_TRUE(judge.wait("answerText"));

    // The card is blank until the guesser's message has come.
    QString answer;
    for (const QDeadlineTimer deadline(30'000); answer.isEmpty() && !deadline.hasExpired();)
        answer = judge.text("answerText");
    ASSERT_FALSE(answer.isEmpty());
    EXPECT_TRUE(party[0].wait("answerText", answer));
    EXPECT_NE(guesser.text("guessText"), answer);
    ASSERT_TRUE(judge.tap("correctButton"));

    ASSERT_TRUE(guesser.wait("scoreboard", {}, 120));
    EXPECT_TRUE(party.allShow("scoreboardTitle", "1"));
    EXPECT_TRUE(party.allShow("resultsContentContainer/got", answer));
}
