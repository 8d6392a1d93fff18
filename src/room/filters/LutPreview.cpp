/*
 * Recomputes the shown picture whenever the look or the original changes, mapping every pixel
 * through the table directly. Until there is an original, nothing is set.
 */
#include "room/filters/LutPreview.h"

#include "room/filters/LookupTable.h"

#include <span>

LutPreview::LutPreview(QQuickItem *parent)
    : FrameView(parent)
{
    connect(this, &LutPreview::lutChanged, this, &LutPreview::_grade);
    connect(this, &LutPreview::originalChanged, this, &LutPreview::_grade);
}

void LutPreview::_grade()
{
    if (original().isNull())
        return;
    QImage graded = original().convertToFormat(QImage::Format_RGB32);
    // A name without a table leaves the picture ungraded, so it is shown in its own colours.
    if (const auto table = LookupTable::named(lut())) {
        for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(graded.bits()), graded.sizeInBytes() / sizeof(QRgb)))
            pixel = table->map(pixel);
    }
    setImage(graded);
}
