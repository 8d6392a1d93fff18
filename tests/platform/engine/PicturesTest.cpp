#include "platform/engine/Pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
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

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &kind, const QByteArray &data)
{
    const auto number = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    return number(data.size()) + kind + data + number(crc32(kind + data));
}

/// A black PNG that claims `width` x `height` and holds `rows` rows: as few bytes as a bomb needs.
QByteArray blackPng(quint32 width, quint32 height, quint32 rows)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits
    header[9] = 2; // red, green, blue
    // qCompress puts the length before the zlib stream.
    const QByteArray data = qCompress(QByteArray(qsizetype(width * 3 + 1) * rows, '\0'), 1).mid(4);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", data) + pngChunk("IEND", {});
}

} // namespace

// Read in full, a picture may cost more than the device has; its file's length and its header tell first.
TEST(Pictures, APictureOverTheBudgetIsRefusedBeforeItIsDecoded)
{
    const QByteArray png = encoded("png");
    EXPECT_EQ(readPicture(png + QByteArray(1000, '\0')).size(), QSize(160, 120)) << "bytes after its end are harmless";
    EXPECT_TRUE(readPicture(png + QByteArray(mostPictureBytes, '\0')).isNull()) << "a file too long";

    const auto small = [](QSize size) { return size / 64; };
    // Decoded row by row, so that only the smaller picture is held.
    const quint32 side = 8192;
    EXPECT_EQ(readPicture(blackPng(side, side, side), small).size(), QSize(128, 128)) << "the most pixels taken";
    EXPECT_TRUE(readPicture(blackPng(side + 1, side, side), small).isNull()) << "and one more column";
    EXPECT_TRUE(readPicture(blackPng(60000, 60000, 1), small).isNull()) << "a bomb";
}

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
