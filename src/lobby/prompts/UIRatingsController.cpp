#include "lobby/prompts/UIRatingsController.h"

#include "core/config/Config.h"
#include "lobby/messages/UIMessagesController.h"
#include "lobby/prompts/Once.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "room/QuilloRoom.h"

void UIRatingsController::showAskRatings()
{
    if (isFirstTime("isAskRatings"))
        _askAt = Clock::instance()->seconds() + 2.5;
}

void UIRatingsController::update()
{
    const auto *room = QuilloRoom::instance();
    const bool isInGame = room && (room->isGameLoading() || room->isGameLoaded());
    if (!_askAt || Clock::instance()->seconds() < *_askAt || isInGame)
        return;
    _askAt.reset();
    activateRatingsPrompt();
}

void UIRatingsController::onTapGoToAppStore()
{
    Application::openUrl(QUrl(Config::URL_WEBSITE));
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
        if (isSent && step() == Feedback)
            setStep(ThankYou);
    };
    UIMessagesController::instance()->sendFeedback(text, {this, onFinished});
}
