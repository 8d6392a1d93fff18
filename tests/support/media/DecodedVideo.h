#pragma once

#include <QImage>
#include <QMap>

/// A short MP4 file with H.264 and mono AAC, played to its end. A file that is anything else fails the test.
struct DecodedVideo
{
    explicit DecodedVideo(const QString &path);

    double pictureSeconds() const { return pictures.isEmpty() ? 0 : pictures.lastKey(); }
    double soundSeconds() const { return sampleRate ? double(sound.size()) / sampleRate : 0; }

    /// The picture on show at that time.
    QImage pictureAt(double seconds) const;
    /// The tones of the fifth of a second that begins then, loudest first.
    QList<int> pitchesAt(double seconds) const;

    QMap<double, QImage> pictures; ///< By the second at which each appears.
    std::vector<qint16> sound;
    int sampleRate = 0;
};
