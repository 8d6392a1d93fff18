#include "games/common/dodgeball/Ball.h"

#include "platform/engine/Clock.h"

namespace {

constexpr QVector3D velocity{0, 0, -2000};
constexpr float courtEnd = -1000;
constexpr float courtFloor = -800;

/// How much of the way from the camera to the target lies behind the thrower.
constexpr float headStart = 0.3f;
/// Brings a ball from the side in at the cheek.
constexpr float centimetresPerUnit = 0.03f;

} // namespace

void Ball::launch(QVector3D from, QVector3D target)
{
    _from = from;
    _target = target;
    _launchTime = Clock::instance()->seconds();
    update();
}

void Ball::update()
{
    const QVector3D onCourt = _from + velocity * float(Clock::instance()->seconds() - _launchTime);
    const QVector3D seen = _target * std::lerp(headStart, 1.0f, onCourt.z() / courtEnd)
        + QVector3D(-onCourt.x(), onCourt.y(), 0) * centimetresPerUnit;
    setX(seen.x());
    setY(seen.y());
    setZ(seen.z());

    if (!isLeaving() && (onCourt.z() < courtEnd || onCourt.y() < courtFloor)) {
        setIsLeaving(true);
        invoke(&Ball::destroyMe, 1);
    }
}
