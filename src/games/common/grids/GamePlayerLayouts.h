#pragma once

#include "platform/engine/Component.h"

/// A game's grid of slots, with the room's geometry. A slot holds what the game shows for one player.
class GamePlayerLayouts : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game has its own.")
    /// The uid in each slot, as last placed. Empty with fewer than two players.
    ZIB_PROPERTY(QStringList, uidsBySlot, setUidsBySlot)

public:
    using Component::Component;

    /// Places the players as they will be after the delay.
    void assignSelfiesToGameLayers(double delay);
    void assignSelfiesToGameLayers();
    /// Leaves the player's slot where it is, with nobody in it.
    void removePlayerFromHostSurfaces(const QString &uid);

protected:
    /// Mirrors the room's tiles, so that a slot lies over its player.
    virtual QStringList order() const;
};

class GameTemplatePlayerLayouts : public GamePlayerLayouts
{
    Q_OBJECT
    QML_ELEMENT
};

class ReactionTimePlayerLayouts : public GamePlayerLayouts
{
    Q_OBJECT
    QML_ELEMENT
};

/// Follows the room by itself: a button must never fire at anyone but the player it lies over.
class DodgeballPlayerLayouts : public GamePlayerLayouts
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void start() override;
};

/// Shows the players' pictures in its own slots, so it does not depend on where the room has them.
class LaughChallengePlayerLayouts : public GamePlayerLayouts
{
    Q_OBJECT
    QML_ELEMENT

protected:
    QStringList order() const override;
};

/// Also keeps the talker's and the guessers' bars on the seam between the rows of tiles.
class WhisperChallengePlayerLayouts : public GamePlayerLayouts
{
    Q_OBJECT
    QML_ELEMENT
    /// How far above the middle of the canvas the bars are.
    Q_PROPERTY(qreal middleBarsY READ middleBarsY NOTIFY uidsBySlotChanged)

public:
    qreal middleBarsY() const;
};
