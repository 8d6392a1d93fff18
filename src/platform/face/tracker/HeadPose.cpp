#include "platform/face/tracker/HeadPose.h"

#include "platform/face/Lens.h"

#include <Eigen/LU>
#include <Eigen/SVD>

namespace {

struct Similarity
{
    float scale;
    QMatrix4x4 rotation;
    QVector3D sourceCentre;
    QVector3D targetCentre;
};

Eigen::Vector3f toEigen(QVector3D v)
{
    return {v.x(), v.y(), v.z()};
}

// The scaling and turn that best lay the canonical face's anchors on the same vertices of `target` (Umeyama's method,
// weighted).
Similarity fitSimilarity(const CanonicalFace &canonical, const QList<QVector3D> &target)
{
    const auto centreOf = [&](const QList<QVector3D> &points) {
        QVector3D sum;
        float total = 0;
        for (const auto &[vertex, weight] : canonical.anchors) {
            sum += weight * points[vertex];
            total += weight;
        }
        return sum / total;
    };
    const QVector3D sourceCentre = centreOf(canonical.vertices);
    const QVector3D targetCentre = centreOf(target);

    Eigen::Matrix3f covariance = Eigen::Matrix3f::Zero();
    float variance = 0;
    for (const auto &[vertex, weight] : canonical.anchors) {
        const Eigen::Vector3f from = toEigen(canonical.vertices[vertex] - sourceCentre);
        covariance += weight * toEigen(target[vertex] - targetCentre) * from.transpose();
        variance += weight * from.squaredNorm();
    }

    const Eigen::JacobiSVD<Eigen::Matrix3f> svd(covariance, Eigen::ComputeFullU | Eigen::ComputeFullV);
    const Eigen::Vector3f noReflection(1, 1, (svd.matrixU() * svd.matrixV().transpose()).determinant());
    const Eigen::Matrix<float, 3, 3, Eigen::RowMajor> rotation
        = svd.matrixU() * noReflection.asDiagonal() * svd.matrixV().transpose();
    return {svd.singularValues().dot(noReflection) / variance, QMatrix4x4(QMatrix3x3(rotation.data())), sourceCentre,
            targetCentre};
}

} // namespace

HeadPose HeadPose::fit(const CanonicalFace &canonical, const Landmarks &landmarks, QSizeF picture)
{
    // The size of the face in pixels gives its distance, as if there were no perspective.
    QList<QVector3D> points;
    points.reserve(landmarks.size());
    for (const QVector3D &landmark : landmarks) {
        points.append(
            {landmark.x() - float(picture.width()) / 2, float(picture.height()) / 2 - landmark.y(), -landmark.z()});
    }
    const Similarity flat = fitSimilarity(canonical, points);

    // That places each landmark on its ray through the lens.
    const float focalLength = Lens::focalLength(picture);
    for (QVector3D &point : points) {
        const float depth = (focalLength + flat.targetCentre.z() - point.z()) / flat.scale;
        point = QVector3D(point.x(), point.y(), -focalLength) * depth / focalLength;
    }

    // What is left of the scale goes by sliding them all along their rays.
    const Similarity solid = fitSimilarity(canonical, points);
    HeadPose head;
    head.pose.translate(solid.targetCentre / solid.scale);
    head.pose *= solid.rotation;
    head.pose.translate(-solid.sourceCentre);

    const QMatrix4x4 toHead = head.pose.inverted();
    for (QVector3D &point : points)
        point = toHead.map(point / solid.scale);
    head.vertices = points;
    return head;
}
