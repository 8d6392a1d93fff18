#pragma once

#include "platform/face/CameraImage.h"
#include "platform/face/FrameData.h"

#include <optional>

/// Finds and follows faces from one camera image to the next, on the caller's thread.
class Recognizer
{
public:
    /// How much work goes into making sure that what is being followed is still a face.
    enum class SearchMode { Fast, GoodForFirstFace, Good };
    /// What is computed besides the face itself.
    enum class Feature { ActionUnits };

    virtual ~Recognizer() = default;

    void setMaxFaces(int count) { _maxFaces = count; }
    void setSearchMode(SearchMode mode) { _searchMode = mode; }
    void setFeatures(const QList<Feature> &features) { _features = features; }

    /// An image without a face gives a result too; only an empty image gives none.
    virtual std::optional<FrameData> process(const CameraImage &image) = 0;

protected:
    int maxFaces() const { return _maxFaces; }
    SearchMode searchMode() const { return _searchMode; }
    bool computes(Feature feature) const { return _features.contains(feature); }

private:
    int _maxFaces = 1;
    SearchMode _searchMode = SearchMode::Fast;
    QList<Feature> _features;
};
