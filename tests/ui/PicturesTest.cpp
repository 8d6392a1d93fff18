/*
 * Checks pictures by the pixels of the grabbed window: cropping, rounding, colour after hiding,
 * and blur. The test pictures have strong colours in known places, so a wrong crop, mirror or
 * stale frame shows up as a wrong colour. The blur is compared with one painted here by QPainter.
 * The last test needs no window and checks the crop arithmetic alone.
 */
#include "support/SceneTest.h"
#include "ui/pictures/Crop.h"

#include <QPainter>

namespace {

using Pictures = SceneTest;

TEST_F(Pictures, AreCroppedToFillAndRoundedOverTheBackground)
{
    // Only the middle square, red beside green, may show.
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    // Each painter is a temporary that ends with its statement, so the image is free again for the
    // next one.
    QPainter(&wide).fillRect(100, 0, 50, 100, Qt::red);
    QPainter(&wide).fillRect(150, 0, 50, 100, Qt::green);

    const struct
    {
        QString item;
        QColor corner, left;
    } cases[] = {
        {"FrameView {", Qt::red, Qt::red},
        {"FrameView { mirrored: true;", Qt::green, Qt::green},
        {"FrameView { radius: 100;", Qt::yellow, Qt::red},
        {"Avatar {", Qt::yellow, Qt::red},
    };
    for (const auto &[item, corner, left] : cases) {
        SCOPED_TRACE(item.toStdString());
        // The item's text opens a brace that is closed here, which lets a case add properties of
        // its own.
        load("import Zib.Ui\nRectangle { color: 'yellow'; " + item + " objectName: 'it'; width: 500; height: 500 } }");
        driver.find("it")->setProperty("image", wide);
        frames();
        const QImage screen = window.grabWindow();
        // Yellow here means that the corner is cut away and the background shows. The second point
        // lies lower on the left edge, inside the picture even when it is rounded.
        EXPECT_EQ(screen.pixelColor(8, 8), corner);
        EXPECT_EQ(screen.pixelColor(20, 150), left);
    }
}

TEST_F(Pictures, APlateThatChangedWhileHiddenComesBackInItsNewColour)
{
    load("import Zib.Ui\nItem { Item { Plate { objectName: 'it'; width: 500; height: 500 } } }");
    QQuickItem *plate = driver.find("it");
    QQuickItem *page = plate->parentItem();
    EXPECT_EQ(window.grabWindow().pixelColor(20, 20), Qt::white);

    // The parent is hidden, not the plate, as happens when a whole page goes away.
    page->setVisible(false);
    plate->setProperty("color", QColor(Qt::red));
    // This grab also draws a frame between the change and the return. Without it the plate would
    // never be drawn as hidden, and the test would miss a colour lost in that time.
    EXPECT_EQ(window.grabWindow().pixelColor(20, 20), Qt::black);
    page->setVisible(true);
    EXPECT_EQ(window.grabWindow().pixelColor(20, 20), Qt::red);
}

/// Bands of colour across a picture as high as a camera's, and a face-like blob off the middle.
QImage bandedPicture(int firstBand)
{
    QImage picture(540, 960, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor bands[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::yellow, Qt::darkMagenta, Qt::cyan};
    // Six bands of 160 fill the height of 960. Starting at 3 puts yellow where red was, and no
    // band keeps its colour, so a blur left over from the first picture is far off.
    for (int band = 0; band < 6; ++band)
        painter.fillRect(0, band * 160, 540, 160, bands[(firstBand + band) % 6]);
    painter.setBrush(Qt::black);
    painter.drawEllipse(300, 200, 180, 260);
    return picture;
}

/// The most that a channel of the window differs, within `area`, from a blur of `picture` as it was always made: shrunk
/// to 16 pixels across, cropped to fill and stretched out smoothly again.
int differenceFromBlurOf(const QImage &picture, const QImage &shown, const QRect &area, QSizeF itemSize)
{
    const QImage few = picture.scaledToWidth(16, Qt::SmoothTransformation);
    // Starts with undefined pixels. Only `area` is painted, so only that may be compared.
    QImage expected(shown.size(), QImage::Format_RGB32);
    QPainter drawing(&expected);
    drawing.setRenderHint(QPainter::SmoothPixmapTransform);
    drawing.drawImage(area, few, cropToFill(few.size(), itemSize));
    drawing.end();
    int worst = 0;
    // Every third pixel each way is enough for a smooth blur, and takes a ninth of the reads.
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            // The worst single channel counts, not an average, so one small wrong patch is enough
            // to fail.
            worst = std::max(
                {worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    return worst;
}

TEST_F(Pictures, ABlurKeepsThePicturesColoursWhereTheyWereAndFollowsThem)
{
    load("import Zib.Ui\nItem { FrameView { objectName: 'it'; blurred: true; width: 300; height: 400 } }");
    // The item is measured in canvas units and the grabbed window in its own, so the rectangle is
    // mapped before the pixels are read.
    const QRect area = window.canvas()->mapRectToScene(QRectF(0, 0, 300, 400)).toRect();
    const QImage first = bandedPicture(0);
    driver.find("it")->setProperty("image", first);
    frames();
    EXPECT_LE(differenceFromBlurOf(first, window.grabWindow(), area, {300, 400}), 24);

    // A blur is made again only every few frames, but it keeps up with the camera.
    const QImage later = bandedPicture(3);
    for (int frame = 0; frame < 4; ++frame) {
        // copy() makes a separate image each time, like a new frame from a camera, instead of
        // sharing the same one.
        driver.find("it")->setProperty("image", later.copy());
        frames();
    }
    EXPECT_LE(differenceFromBlurOf(later, window.grabWindow(), area, {300, 400}), 24);
}

} // namespace

TEST(CropToShowTest, FillsUnlessThatShowsTooLittleOfTheHeight)
{
    struct Case
    {
        QSize target;
        qreal share;
        QRect crop;
    };
    // Filling 750 by 667 takes 480 of the 960 rows, which is half. A share of 0.75 raises that to
    // 720, with 120 left out above and below, and a share of 1 shows everything. For 400 by 540,
    // filling already shows 729 rows, just over 0.75, so the plain crop stays; 540 by 540 would
    // show only 540 and is raised.
    const Case cases[] = {
        {{750, 667}, 0, {0, 240, 540, 480}},    {{750, 667}, 0.75, {0, 120, 540, 720}},
        {{750, 667}, 1, {0, 0, 540, 960}},      {{375, 667}, 0.75, cropToFill({540, 960}, {375, 667})},
        {{540, 540}, 0.75, {0, 120, 540, 720}}, {{400, 540}, 0.75, cropToFill({540, 960}, {400, 540})},
    };
    for (const auto &[target, share, crop] : cases)
        EXPECT_EQ(cropToShow({540, 960}, target, 0.5, share), crop) << target.width() << " " << share;
}
