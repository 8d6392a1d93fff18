#pragma once

#include "room/face/detectors/ExpressionDetector.h"

/// Bad Jokes: a smile on both sides is a laugh.
class LaughDetection : public ExpressionDetector
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(float, laughThreshold, setLaughThreshold, usualLaughThreshold)
    /// An item or a face object that a laugh makes visible. The game hides it again.
    Q_PROPERTY(QObject *youLaughedFaceAsset MEMBER youLaughedFaceAsset)

public:
    using ExpressionDetector::ExpressionDetector;

    bool laughDetectionEnabled = false;
    QObject *youLaughedFaceAsset = nullptr;

Q_SIGNALS:
    void userLaughed();

protected:
    bool &isArmed() override { return laughDetectionEnabled; }
    bool isHit(const ActionUnits &units) const override;
    void report() override;
};

/// Laugh Challenge: an open mouth is a laugh too.
class LaughChallengeLaughDetection : public LaughDetection
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(float, mouthOpenThreshold, setMouthOpenThreshold, usualMouthOpenThreshold)

public:
    using LaughDetection::LaughDetection;

protected:
    bool isHit(const ActionUnits &units) const override;
};

/// Reaction Time: an open mouth.
class MouthDetection : public ExpressionDetector
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(float, mouthOpenThreshold, setMouthOpenThreshold, usualMouthOpenThreshold)

public:
    using ExpressionDetector::ExpressionDetector;

    bool mouthDetectionEnabled = false;

Q_SIGNALS:
    void userMouthOpened();

protected:
    bool &isArmed() override { return mouthDetectionEnabled; }
    bool isHit(const ActionUnits &units) const override { return units[ActionUnit::JawOpen] > _mouthOpenThreshold; }
    void report() override { Q_EMIT userMouthOpened(); }
};
