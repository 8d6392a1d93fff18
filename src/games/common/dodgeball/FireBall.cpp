#include "games/common/dodgeball/FireBall.h"

#include "games/common/dodgeball/Ball.h"

#include <QDebug>
#include <QQmlEngine>

namespace {

/// More than five players can keep in the air. A flood of messages must not stall the picture.
constexpr int mostBalls = 20;
/// Where a face usually is, for a player who hides theirs.
constexpr QVector3D middle{0, 0, -45};

} // namespace

void FireBall::fireBall(const QString &origin)
{
    static const QHash<QString, QVector3D> origins{
        {"left", {150, 0, 0}}, {"right", {-150, 0, 0}}, {"center", {0, -60, 0}}};
    if (!origins.contains(origin) || childObjects().size() >= mostBalls)
        return;

    auto *ball = qobject_cast<Ball *>(ballTemplate->create(qmlContext(this)));
    ball->setParent(this);
    const Face &face = target->face();
    ball->launch(origins[origin], target->hasFace() ? face.pose.map(face.vertices.value(FaceVertex::NoseTip)) : middle);
}

void FireBall::fireCenter()
{
    qInfo() << "fireball fireCenter";
    fireBall("center");
}
