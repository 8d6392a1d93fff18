/*
 * Asks for a rating once the player has been away from games for a while, then takes feedback if
 * they give it. `showAskRatings` only marks the question as due; `update` measures the calm and
 * opens the prompt, which records in the store that it has been asked.
 */
#include "lobby/prompts/UIRatingsController.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "lobby/messages/UIMessagesController.h"
#include "lobby/shell/UILobbyController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/KeyValueStore.h"
#include "room/QuilloRoom.h"
#include "room/RoomHub.h"

namespace {

const QString askedKey = QStringLiteral("isAskRatings");

/// Seconds. Players who go on to the next game pick it well within this; those who stay have time to answer.
constexpr double calmSeconds = 30;

} // namespace

void UIRatingsController::showAskRatings()
{
    if (KeyValueStore::instance()->getInt(askedKey) == 0)
        _isDue = true;
}

bool UIRatingsController::_isGameNear()
{
    const auto *room = QuilloRoom::instance();
    const auto *lobby = UILobbyController::instance();
    return RoomHub::isGameOn() || (room && (room->isGameLoading() || room->isGameLoaded() || room->isGameStarted()))
        || (lobby && lobby->isGamesListOpen());
}

// The calm has to be unbroken. If a game ends at second 100, the prompt comes at 130; opening the
// games list at 120 clears the start, and the count begins anew once the list is closed.
void UIRatingsController::update()
{
    const double now = Clock::instance()->seconds();
    if (_isGameNear()) {
        _calmSince.reset();
        // A game that somebody else has picked comes first. Unanswered, the question waits for the next calm.
        if (step() != Hidden) {
            // Only the unanswered Stars step is due again. This goes by memory, as the store
            // already says asked, so the question does not return after a restart.
            _isDue = _isDue || step() == Stars;
            setStep(Hidden);
        }
        return;
    }
    if (!_calmSince)
        _calmSince = now;
    if (_isDue && now - *_calmSince >= calmSeconds)
        activateRatingsPrompt();
}

void UIRatingsController::activateRatingsPrompt()
{
    _isDue = false;
    KeyValueStore::instance()->setInt(askedKey, 1);
    setStep(Stars);
}

void UIRatingsController::onTapGoToAppStore()
{
    Application::openUrl(QUrl(Config::deployment().URL_WEBSITE));
    onTapCloseRatings();
}

void UIRatingsController::onTapSendFeedbackToEmail(const QString &text)
{
    if (isSending())
        return;
    setIsSending(true);
    setHasSendFailed(false);
    const auto onFinished = [this](bool isSent) {
        setIsSending(false);
        setHasSendFailed(!isSent);
        // The player may have closed the prompt while the feedback was on its way, and the thanks
        // must not reopen it.
        if (isSent && step() == Feedback)
            setStep(ThankYou);
    };
    UIMessagesController::instance()->sendFeedback(text, {this, onFinished});
}
