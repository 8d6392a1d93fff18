#pragma once

#include "platform/engine/Component.h"
#include "platform/face/FrameData.h"

#include <optional>

/// Watches the player's face for an expression. Its game arms it; it reports the first hit and disarms itself.
class ExpressionDetector : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    /// It begins to watch 0.75 s after this is set.
    ZIB_PROPERTY(bool, enabled, setEnabled, false)
    /// False while it watches and has found no face for a moment: then there is nothing that it could see.
    ZIB_PROPERTY(bool, isFaceSeen, setIsFaceSeen, true)

public:
    /// A straight face reads as a smile of 0.3 at most, even a wide mouth before its rest is learned, and a broad grin
    /// with its teeth together as a jaw of up to 0.57.
    static constexpr float usualLaughThreshold = ActionUnit::sureSmile;
    static constexpr float usualMouthOpenThreshold = ActionUnit::sureJawOpen;

    explicit ExpressionDetector(QObject *parent = nullptr);

    /// Only while a game is being played.
    void removeRecognitionResultListener();

protected:
    void update() override;

    virtual bool &isArmed() = 0;
    virtual bool isHit(const ActionUnits &units) const = 0;
    virtual void report() = 0;

private:
    void _setActionUnits();
    void _onRecognitionResult(const FrameData &frameData);

    std::optional<double> _lastFaceAt; ///< While it watches: when it last found a face, in seconds of the clock.
};
