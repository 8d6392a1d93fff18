#pragma once

#include "room/filters/LookupTable.h"

#include <QList>

/// A look made ready for video: worked out beforehand for 64 levels of each channel, so that a pixel costs one read.
class ColorGrading
{
public:
    explicit ColorGrading(const LookupTable &table);

    /// The image must be in QImage::Format_RGB32.
    void operator()(QImage &image) const;

private:
    QList<QRgb> _colours;
};
