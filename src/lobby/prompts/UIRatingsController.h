#pragma once

#include "platform/engine/Component.h"

#include <optional>

/// Asks once for a star rating. Happy players are sent to the web page, and the others are asked what went wrong.
class UIRatingsController : public Component, public Published<UIRatingsController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Step { Hidden, Stars, RateUs, Feedback, ThankYou };
    Q_ENUM(Step)

    ZIB_PROPERTY(Step, step, setStep, Hidden)
    ZIB_PROPERTY(int, starNum, setStarNum, 0)
    ZIB_PROPERTY(bool, isSending, setIsSending, false)
    ZIB_PROPERTY(bool, hasSendFailed, setHasSendFailed, false)

public:
    using Component::Component;

    /// The first time per install: the prompt shows a little later, once no game is loaded.
    void showAskRatings();

    Q_INVOKABLE void onTapStar(int starNum) { setStarNum(starNum); }
    Q_INVOKABLE void onTapOkayStarGroup() { setStep(starNum() > 3 ? RateUs : Feedback); }
    Q_INVOKABLE void onTapGoToAppStore();
    Q_INVOKABLE void onTapSendFeedbackToEmail(const QString &text);
    Q_INVOKABLE void onTapCloseRatings() { setStep(Hidden); }

private:
    void update() override;
    void activateRatingsPrompt() { setStep(Stars); }

    /// When the prompt is due. It waits for the player to come back to the room, so that it covers no game.
    std::optional<double> _askAt;
};
