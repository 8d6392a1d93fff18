#include "platform/engine/Pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage drawing()
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::magenta);
    painter.drawEllipse(10, 10, 140, 100);
    return picture;
}

QByteArray encoded(const QByteArray &format, bool isProgressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(drawing())) << format.data();
    return bytes;
}

// Qt writes no GIF. Each pixel is one 8-bit code, and a clear code comes before the table would need 9 bits.
QByteArray gif()
{
    QByteArray bytes("GIF89a");
    bytes += QByteArray("\xA0\x00\x78\x00\xF6\x00\x00", 7); // 160 x 120, a table of 128 colours
    for (int colour = 0; colour < 128; ++colour)
        bytes += QByteArray(3, char(colour * 2));
    bytes += QByteArray(",\0\0\0\0\xA0\0\x78\0\0\x07", 11);
    QByteArray codes;
    for (int pixel = 0; pixel < 160 * 120; ++pixel) {
        if (pixel % 120 == 0)
            codes += char(128);
        codes += char(pixel % 128);
    }
    codes += char(129);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        bytes += char(block.size()) + block;
    }
    return bytes + QByteArray("\0;", 2);
}

} // namespace

TEST(Pictures, APictureCutShortIsRefusedWhateverItsKind)
{
    const std::pair<const char *, QByteArray> kinds[] = {
        {"JPEG", encoded("jpeg")}, {"progressive JPEG", encoded("jpeg", true)}, {"GIF", gif()}, {"BMP", encoded("bmp")},
        {"PNG", encoded("png")},
    };
    for (const auto &[kind, bytes] : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(readPicture(bytes).size(), QSize(160, 120));
        EXPECT_EQ(readPicture(bytes, [](QSize size) { return size / 2; }).size(), QSize(80, 60));
        for (const double share : {0.3, 0.6, 0.95}) {
            SCOPED_TRACE(share);
            EXPECT_TRUE(readPicture(bytes.left(qsizetype(bytes.size() * share))).isNull());
        }
    }
}
