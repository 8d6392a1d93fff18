#pragma once

#include "core/events/EventData.h"
#include "core/net/UnreachableRetry.h"
#include "games/common/draw/Deck.h"
#include "games/common/hub/GameMessage.h"
#include "games/common/hub/UIGameInstructionsController.h"
#include "room/face/objects/FacesController.h"

class GamesController;
class QuilloRoom;

/// What every game does alike: it reports that it has loaded, exchanges "ready" until the player who picked it sends
/// "start", copes with players who come and go, and closes.
///
/// Every device holds the whole state of the game, and moves only on the messages that the backend relays to all.
/// A game names its own messages with on(), each with who may send it, and overrides the steps that it takes
/// differently.
class GameFlow : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    /// What the game hangs on the player's face, if anything. Hidden until showFaces().
    Q_PROPERTY(FacesController *faces MEMBER faces)
    /// From the start sequence to the end screen. Until then only the handshake and "closeGame" are heard.
    ZIB_PROPERTY(bool, isGameInProgress, setIsGameInProgress)
    /// The game is in its mode for one, begun when its selector was alone. It ends with the next "start", and the
    /// scene lays itself out for it by this alone.
    ZIB_PROPERTY(bool, playsAlone, setPlaysAlone)

public:
    FacesController *faces = nullptr;

protected:
    struct Rules
    {
        QString game; ///< The id that messages carry.
        UIGameInstructionsController::game instructions = UIGameInstructionsController::NoGame;
        double loadReportDelay = 1;
        std::optional<double> loadReportInterval; ///< Set to repeat the report until "init".
        double readyInterval = 4;
        const char *closeNameKey = "closeGameUsername";
        bool holdsLayout = true; ///< The room's tiles stay as they are while the game is loaded.
        bool stopsTasksOnClose = false; ///< Its own and the hub's, before the closing sequence.
        double closeDelay = 0; ///< Seconds, after one frame.
    };

    static constexpr double countdownSeconds = 3.2;

    explicit GameFlow(Rules rules, QObject *parent = nullptr);

    void start() override;
    void update() override;
    void onDestroy() override;

    static QuilloRoom *room();
    static GamesController *hub();
    static QString selfuid();
    /// The uids of the channel.
    static QStringList players();
    /// Whether a game for several has nobody left to play with. A game for one goes on whoever comes and goes.
    bool isLeftAlone() const;
    /// Whether this device's player picked the game.
    static bool isSelector();
    static bool isReady(const QString &uid);
    static bool isOwn(const Json &message);

    // Messages

    /// Who may send a message of some state, asked of the player whose device sent it: the backend names the user
    /// behind each frame that it relays, whatever the frame itself claims.
    using Sender = std::function<bool(const QString &sender, const Json &message)>;
    /// Any player in the channel, this one included.
    static Sender anyPlayer();
    /// Only the player whom the message names under that key: each device speaks for its own player alone.
    static Sender named(const char *key);
    /// Only the player who picked the game, or who was handed the pick since. A device that came in after that may not
    /// know who it is, and hears any player until it learns.
    static Sender selector();

    /// Calls the handler, with the message's data if it takes it, for each message of this state that a player whom
    /// `sender` admits sent. Its "uid" is then that player's. Replaces any before it.
    template<typename Self, typename... Data>
    void on(const QString &state, Sender sender, void (Self::*handler)(Data...))
    {
        _handlers[state] = {std::move(sender), {static_cast<Self *>(this), handler}};
    }
    /// Sends "game", "state", the given keys, and who is sending.
    void send(const QString &state, const Json &keys = Json::object(),
              GameMessage::Signature signature = GameMessage::Signature::UserFirst) const;
    /// The same data, for a message that is not quite of that form.
    Json message(const QString &state, const Json &keys = Json::object()) const;
    /// A message that its sender may send. Unless overridden, calls its handler while the game is in progress, and
    /// the handshake's and those named by hearAlways() at any time.
    virtual void hear(const QString &state, const Json &message);
    /// Messages of this state are heard also while no game is in progress, as by one who waits for the next.
    void hearAlways(const QString &state) { _alwaysHeard.insert(state); }

    /// Asks for a list of words, jokes or clips, and hands the reply's object to onLoaded. A failure is logged.
    void loadContent(const QString &contentId, const Callback<Json> &onLoaded);
    /// What the party has seen of the deck reaches every device that loads the game after this one, so that a player
    /// who comes or comes back draws none of it either.
    void keepsDeck(Deck &deck) { _decks.append(&deck); }

    // Waiting on one device

    /// How much longer than a state's own time the others wait for a device that the state waits on.
    static constexpr double graceSeconds = 8;
    /// The game can go on only once a message of that state comes from one of `from` (with `fromEach`, from each of
    /// them). A device may stay online and never act, frozen or stuck, and everybody would wait for ever: unless the
    /// message comes within `seconds`, or the player goes, the game closes on every device with a word that names the
    /// silent player, theirs included once it wakes. Set it on a message heard, which every device hears in the same
    /// order, so that what it waits for cannot have come already. Replaces what was awaited of that state.
    void awaitFrom(const QString &state, const QStringList &from, double seconds, bool fromEach = false);
    void stopAwaiting(const QString &state) { _awaited.remove(state); }

    // The handshake

    virtual void init();
    virtual void sendEventReady();
    /// Sends "ready" with these keys after its "state".
    void sendReady(const Json &keys) const;
    void stopSendingReady();
    /// Hears each "ready" of the handshake, before the player is counted.
    virtual void onPlayerReady(const QString &, const Json &) {}
    /// Runs on the selector, once all are ready or the time for that is up.
    virtual void sendEventStartGame();
    /// The next "start" may come from that player too, who has asked for the game again.
    void expectStartFrom(const QString &uid);
    /// The selector is alone. A game with a mode for that starts it and returns true.
    virtual bool startSinglePlayer() { return false; }
    /// Runs on every device for every "start", also in the middle of a game.
    virtual void startGame(const Json &message) = 0;

    // Steps that start sequences share

    /// The game is in progress, and "ready" is sent no more.
    void markInProgress();
    /// The game is in progress with this player alone, whose picture fills the screen.
    void beginSinglePlayer();
    /// Takes the loading splash away, the first time that it is called.
    void hideSplashOnce();
    /// The splash has gone, so nothing covers the waits of a start sequence any more: this start is a replay.
    bool hasHiddenSplash() const { return _hideSplashScreenOnce; }
    /// Shows the face objects, and has them follow the face so many seconds later.
    void showFaces(double followDelay = 1);
    static void raiseGameStarted();

    // Players coming and going

    /// Makes room for a newcomer, whose hub is then told of the game.
    virtual void onUserJoined(const QString &) {}
    /// Another device has loaded the game after this one did, as a newcomer does, or one who comes back: tells it,
    /// once, what it has missed. Unless overridden, what the party has seen of the decks.
    virtual void introduceTo(const QString &uid);
    /// The game must remove the player from the room, which does not do so itself once a game has started.
    virtual void onUserOffline(const QString &uid) = 0;

    // Closing

    virtual void setGameStateEventGameClosed();
    /// Somebody has ended the game. Unless overridden, runs the closing sequence.
    virtual void onCloseGame(const QString &name);
    /// The player is about to leave the channel. Unless overridden, stops the timed sequences of the game and the hub.
    virtual void stopForLeaving();
    /// Lets go of the face, and of whatever else the game holds. Every way of closing that the game hears of calls it.
    virtual void removeListeners();
    /// Closes a frame later, and deaf to all messages from now on. A name, if any, is shown on the banner.
    void closeSoon(const QString &name = {});
    /// Closes at once, with no banner. The scene is unloaded when this returns.
    void closeNow();

    Rules rules;
    bool _isSendEventStartGame = false; ///< This device has sent "start", or has started.
    bool _hideSplashScreenOnce = false;
    bool _isCloseGame = false;

private:
    UnreachableRetry _contentAgain{this, [](bool) {}};

    struct Handler
    {
        Sender sender;
        Callback<Json> handle;
    };

    void onEventGame(const EventData &event);
    void onEventSetGameState(const EventData &event);
    void _onUserJoined(const QString &uid);
    /// Makes a newcomer's hub load this game, once it has begun.
    void sendEventInGame();
    void sendEventLoaded();
    void _onReady(const Json &message);
    void _onStart(const Json &message);
    void _onCloseGame(const Json &message);
    void _onLoadReport(const Json &message);
    void _onSeen(const Json &message);
    void onLeavingChannel();
    void _heardFrom(const QString &state, const QString &sender);
    void _checkAwaited();
    void _onStalled(const Json &message);
    void _closeForSilence(const QString &uid);
    bool _isGathering() const;
    void _requestStart();
    void enableFaceTracking();

    struct Awaited
    {
        QStringList from;
        bool fromEach = false;
        qint64 deadline = 0;
    };

    QHash<QString, Handler> _handlers;
    QHash<QString, Awaited> _awaited; ///< By the state awaited.
    std::optional<qint64> _lastUpdate;
    QList<Deck *> _decks;
    QSet<QString> _alwaysHeard{"ready",     "start",      "reset_to_ready", "play_again",
                               "closeGame", "loadedGame", "seen",           "stalled"};
    QSet<QString> _taught; ///< Those told what has been seen.
    std::optional<qint64> _timeInit;
    bool _activateFaceTrackingOnce = false;
    bool _hasHeardStart = false;
    QString _startsAgain;
};
