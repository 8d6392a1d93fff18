/*
 * Turns a tap on a sound button into a game message, and plays the sound when such a message is
 * heard. The tap itself plays nothing.
 */
#include "games/reaction/jokes/BadJokesSFXController.h"

#include "core/events/EventManager.h"
#include "core/net/Parser.h"
#include "games/common/hub/GameMessage.h"
#include "platform/channel/VideoChannel.h"

namespace {

const QStringList sounds{"fart", "burp", "laser", "horn"};
// All share it, so that a sound cuts the one before it short.
constexpr int effectId = 1;

} // namespace

void BadJokesSFXController::start()
{
    EventManager::instance()->eventGame.addListener(this, &BadJokesSFXController::onEventGame);
}

void BadJokesSFXController::onTapSFXButton(const QString &sfxName)
{
    // Names are checked here and again on arrival, so the file path below is only ever built from
    // the four in the list.
    if (sounds.contains(sfxName))
        GameMessage::send(GameMessage::sign({{"game", "bad_jokes"}, {"state", "sfx"}, {"sound", sfxName}}));
}

void BadJokesSFXController::onEventGame(const EventData &event)
{
    const QString sound = Parser::getString(event.data, "sound");
    if (Parser::getString(event.data, "state") != "sfx" || !sounds.contains(sound))
        return;
    const QString file = QString(":/qt/qml/Zib/Games/Reaction/jokes/sounds/%1.mp3").arg(sound);
    VideoChannel::instance()->playEffect(effectId, file, true);
    // Follows the request to play, and is not emitted for a message that was turned away.
    Q_EMIT played(sound);
}
