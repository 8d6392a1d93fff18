#include "lobby/prompts/UIRatingsController.h"

#include "core/config/Config.h"
#include "lobby/messages/UIMessagesController.h"
#include "lobby/prompts/Once.h"
#include "platform/engine/Application.h"

void UIRatingsController::showAskRatings()
{
    if (isFirstTime("isAskRatings"))
        invoke(&UIRatingsController::activateRatingsPrompt, 2.5);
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
