#pragma once

#include "games/guessing/guesser/GuesserGame.h"
#include "room/face/FacePicture.h"
#include "support/games/GameTest.h"

struct GuesserGameTest : GameTest
{
    /// Picks the guesser on this device, and goes on into the turn.
    void select(const QString &uid)
    {
        await("guesserSelectionBox");
        advance(0.3);
        tap("guesser" + uid);
        await("countdown");
        awaitGone("countdown");
        advance(0.3);
    }

    /// Another player's verdict, made on the answer that so many judgements came before.
    void judge(const QString &uid, const QString &verdict, int judgedBefore)
    {
        say(uid, verdict, {{"isGameInProgress", true}, {"currentIndex", judgedBefore}, {"time", 30}});
    }

    /// This device judges "2". Its buttons look shut while they can't act, and open with the next answer at once.
    void judgeAnswerAfterAnswer(double reveal)
    {
        select("2");
        const auto verdict = [this] { return game<GuesserGame>()->verdict(); };
        say("2", "getAnswer", {{"answer", "Taco"}});
        frames();
        tap("correctButton");
        EXPECT_FALSE(driver.canTap("correctButton") || driver.canTap("passButton"));
        frames(2);
        EXPECT_EQ(verdict(), GuesserGame::Correct);

        advance(reveal);
        say("2", "getAnswer", {{"answer", "Kite"}});
        frames();
        tap("passButton");
        EXPECT_EQ(socket.last("game", "passed")["currentIndex"], 1);
        frames(2);
        EXPECT_EQ(verdict(), GuesserGame::Passed);

        // A verdict lost on its way may be given again.
        socket.relays = false;
        say("2", "getAnswer", {{"answer", "Moon"}});
        frames();
        tap("correctButton");
        advance(3);
        EXPECT_TRUE(ok(driver.canTap("correctButton")));
    }

    QString lastAnswer() { return Parser::getString(socket.last("game", "getAnswer"), "answer"); }
    QString title() { return driver.text("scoreboardTitle").remove('\n'); }

    /// The rows of the results, the marked ones in brackets.
    QStringList rows() const
    {
        QStringList texts;
        for (const QVariant &result : game<GuesserGame>()->results()) {
            const QVariantMap row = result.toMap();
            texts.append(QString(row["isMissed"].toBool() ? "(%1)" : "%1").arg(row["text"].toString()));
        }
        return texts;
    }

    static QImage sentPicture() { return FacePicture::instance()->image(); }
    static QImage ownPicture() { return FacePicture::instance()->ownImage(); }
};
