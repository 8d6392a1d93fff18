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

    /// The first time per install: the prompt shows once the room has been calm for a while, with no game loaded
    /// or being picked.
    void showAskRatings();

    Q_INVOKABLE void onTapStar(int starNum) { setStarNum(starNum); }
    Q_INVOKABLE void onTapOkayStarGroup() { setStep(starNum() > 3 ? RateUs : Feedback); }
    Q_INVOKABLE void onTapGoToAppStore();
    Q_INVOKABLE void onTapSendFeedbackToEmail(const QString &text);
    Q_INVOKABLE void onTapCloseRatings() { setStep(Hidden); }

private:
    void update() override;
    void activateRatingsPrompt();
    static bool _isGameNear();

    /// The prompt is wanted, and waits for a calm room, so that it covers no game and no pick.
    bool _isDue = false;
    /// Since when neither a game nor the games list has been open.
    std::optional<double> _calmSince;
};
