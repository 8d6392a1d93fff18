/*
 * Opens and closes the filter bar and passes the chosen look to the face picture. Opening takes a
 * snapshot and shows the bar before animating it; closing animates first and hides the bar by a
 * delayed call. FacePicture must exist for opening and for choosing a look.
 */
#include "room/filters/UILutController.h"

#include "room/face/FacePicture.h"
#include "room/filters/ColorGrading.h"
#include "ui/pictures/Crop.h"

namespace {
constexpr QSize snapshotSize{112, 112};
} // namespace

void UILutController::enableLUTBar(bool isShow)
{
    if (isShow == isBarOpen())
        return;
    setIsBarOpen(isShow);
    if (!isShow) {
        lutSelection->play("lutBar_animOut");
        invoke(&UILutController::hidingLutBar, 0.35);
        return;
    }

    const QImage picture = FacePicture::instance()->plane.picture();
    setSnapshot(picture.copy(cropToFill(picture.size(), snapshotSize))
                    .scaled(snapshotSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Reopening within 0.35 seconds of closing would otherwise let the pending call hide the open
    // bar.
    cancelInvoke(&UILutController::hidingLutBar);
    lutBar->setVisible(true);
    lutSelection->play("lutBar_animIn");
}

void UILutController::hidingLutBar()
{
    lutBar->setVisible(false);
}

void UILutController::onTapLUT(const QString &lut)
{
    // Set before the lookup, so the marker moves even to a name that has no table.
    setLutSelector(lut);
    if (lut == "clear")
        clearLUT();
    else if (const auto table = LookupTable::named(lut))
        FacePicture::instance()->setColorGrading(ColorGrading(*table));
}

void UILutController::clearLUT()
{
    FacePicture::instance()->setColorGrading({});
}
