#pragma once

#include "platform/face/Recognizer.h"
#include "platform/face/tracker/CanonicalFace.h"
#include "platform/face/tracker/Expressions.h"
#include "platform/face/tracker/FaceDetector.h"
#include "platform/face/tracker/LandmarkFilter.h"
#include "platform/face/tracker/LandmarkModel.h"
#include "platform/face/tracker/ModelPack.h"

/// Follows one face. The detector finds it; from then on each frame's landmarks say where to look in the next.
class MeshRecognizer : public Recognizer
{
public:
    explicit MeshRecognizer(const ModelPack &models);

    bool isValid() const { return _detector.isValid() && _landmarkModel.isValid(); }
    std::optional<FrameData> process(const CameraImage &image) override;

private:
    struct Track
    {
        Crop crop;
        LandmarkModel::Measurement measurement;
    };

    void _track(const CameraImage &image);
    std::optional<Track> _measure(const CameraImage &image, Crop crop);
    bool _isCheckDue();
    Face _describe(const CameraImage &image);

    FaceDetector _detector;
    LandmarkModel _landmarkModel;
    CanonicalFace _canonical;
    LandmarkFilter _filter;
    ExpressionReader _expressions;
    // Of the picture measured last, which is not kept: its memory may be painted with the next.
    qint64 _lastKey = 0;
    QTransform _lastUpright;
    std::optional<Track> _face;
    // Where the face was last followed, and for how many frames since it has been lost.
    std::optional<Crop> _lostCrop;
    int _framesLost = 0;
    int _framesSinceCheck = 0;
};
