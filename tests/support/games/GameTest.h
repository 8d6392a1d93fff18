#pragma once

#include "games/common/flow/RoundGame.h"
#include "games/common/hub/GamesController.h"
#include "support/games/FakeGameLobby.h"
#include "support/room/RoomTest.h"

/// The real room, hub and game scenes on this device. The test plays the others: "2", "3" and so on.
///
/// The others report that they have loaded and are ready whenever this device does. All else they send by say().
class GameTest : public RoomTest
{
protected:
    GameTest();

    /// Enters the room, which then holds so many players with this one.
    void gather(int players);
    /// Picks the game on this device.
    static void pick(const QString &game);
    /// Gathers, and starts the game.
    void play(const QString &game, int players);
    /// Picks, and goes on until the game has started and its loading splash is gone.
    void start(const QString &game);

    /// A game message from another player, with the "game" that is loaded.
    void say(const QString &uid, const QString &state, const Json &keys = Json::object());
    /// A game message that claims in its keys to come from `claimed`, relayed as the backend relays every frame: with
    /// the user of the device that sent it.
    void sayAs(const QString &claimed, const QString &sender, const QString &state, const Json &keys);
    /// Goes on until this device sends a message of that state, and gives it. Fails the test when none comes in time.
    Json awaitSent(const QString &state, double seconds = 60);
    /// Goes on until an item of that name shows, or no longer does. Fails the test when it does not in time.
    void await(const QString &name, double seconds = 60);
    void awaitGone(const QString &name, double seconds = 60);
    /// For so many seconds nobody is given up on. Within `more` after that this device gives up on that player's
    /// silent device, and the game closes with the word that names it.
    void expectGivenUpOn(const QString &uid, double seconds, double more);

    static GamesController *hub() { return GamesController::instance(); }
    /// The root of the game's scene, and its controller; null when none is loaded.
    QQuickItem *gameScene() const;
    template<typename Game = GameFlow>
    Game *game() const
    {
        return gameScene() ? gameScene()->findChild<Game *>() : nullptr;
    }
    /// The points of all players, in the order of the room.
    QList<int> points() const;
    /// The backend's clock, which is years behind the device's.
    static qint64 serverTime();
    /// The keys of a message in their order, as "game state uid".
    static QString keysOf(const Json &message);

    FakeGameLobby lobby;
    /// The "items" that the backend has for each content id.
    QHash<QString, Json> content;
    /// Those of the others who never report that they have loaded, or that they are ready.
    QStringList neverLoaded;
    QStringList neverReady;

private:
    void _answer(const EventData &sent);

    QString _game;
};
