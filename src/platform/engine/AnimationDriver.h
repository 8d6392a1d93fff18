#pragma once

#include <QAbstractAnimation>
#include <QVariantAnimation>

class Clock;

/// Makes every Qt animation, and QML's Timer, follow the engine's clock.
class AnimationDriver : public QAnimationDriver
{
public:
    explicit AnimationDriver(const Clock &clock);
    ~AnimationDriver() override;

    qint64 elapsed() const override;

private:
    void start() override;

    const Clock &_clock;
    qint64 _startMs = 0;
    QVariantAnimation _keepAwake;
};
