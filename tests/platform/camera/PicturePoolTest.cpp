#include "platform/camera/PicturePool.h"

#include <gtest/gtest.h>

TEST(PicturePoolTest, PaintsOverOnlyWhatNothingElseHolds)
{
    PicturePool pool;
    QImage &first = pool.spare({4, 4}, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage shown = first;
    const uchar *memory = shown.constBits();

    QImage &second = pool.spare({4, 4}, QImage::Format_RGB32);
    EXPECT_NE(second.constBits(), memory);
    second.fill(Qt::blue);
    EXPECT_EQ(shown.pixelColor(0, 0), Qt::red);

    // Once let go, the first is painted over, and its painting shows as a new picture.
    const qint64 key = shown.cacheKey();
    shown = QImage();
    QImage &again = pool.spare({4, 4}, QImage::Format_RGB32);
    EXPECT_EQ(again.constBits(), memory);
    again.fill(Qt::green);
    EXPECT_NE(again.cacheKey(), key);

    EXPECT_EQ(pool.spare({8, 4}, QImage::Format_RGB32).size(), QSize(8, 4));
}
