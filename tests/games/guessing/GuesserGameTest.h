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
