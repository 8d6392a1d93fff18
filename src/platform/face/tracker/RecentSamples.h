#pragma once

#include <QList>

#include <algorithm>

/// One frame in ten of the last minute, at 30 frames a second, from which what a face does at rest is learned.
template<typename Shape>
class RecentSamples
{
public:
    /// Keeps `shape` if it is the frame's turn, and tells whether it did.
    bool take(const Shape &shape)
    {
        if (_framesToNext-- > 0)
            return false;
        _framesToNext = framesPerSample - 1;
        keep(shape);
        return true;
    }

    /// Keeps `shape` whatever the frame, as one that another's `take` has kept.
    void keep(const Shape &shape)
    {
        if (_kept.size() == mostSamples)
            _kept.removeFirst();
        _kept.append(shape);
    }

    qsizetype size() const { return _kept.size(); }

    /// What `measure` reads at `at` of the way from the lowest of the samples kept to the highest, weighed against
    /// `average` as if that were `averageSamples` samples more.
    template<typename Measure>
    float weighed(Measure measure, float at, float average, float averageSamples) const
    {
        QList<float> values(_kept.size());
        std::ranges::transform(_kept, values.begin(), measure);
        const auto low = values.begin() + qsizetype(at * float(values.size() - 1));
        std::ranges::nth_element(values, low);
        const auto n = float(_kept.size());
        return (averageSamples * average + n * *low) / (averageSamples + n);
    }

private:
    static constexpr int framesPerSample = 10;
    static constexpr qsizetype mostSamples = 180;

    QList<Shape> _kept; ///< The oldest first
    int _framesToNext = 0;
};
