/*
 * Decides which action units count as a laugh, and on a hit shows the optional asset before
 * emitting userLaughed().
 */
#include "room/face/detectors/Detectors.h"

#include <QDebug>
#include <QVariant>

bool LaughDetection::isHit(const ActionUnits &units) const
{
    // Both sides must exceed the threshold, so a one-sided smile is no hit.
    return units[ActionUnit::SmileLeft] > _laughThreshold && units[ActionUnit::SmileRight] > _laughThreshold;
}

void LaughDetection::report()
{
    qInfo().noquote() << "LaughDetection User Laughed";
    if (youLaughedFaceAsset)
        youLaughedFaceAsset->setProperty("visible", true);
    Q_EMIT userLaughed();
}

bool LaughChallengeLaughDetection::isHit(const ActionUnits &units) const
{
    return LaughDetection::isHit(units) || units[ActionUnit::JawOpen] > _mouthOpenThreshold;
}
