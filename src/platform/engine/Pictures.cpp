#include "platform/engine/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThreadPool>
#include <QtEndian>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jerror.h>
#include <jpeglib.h>

namespace {

struct JpegWatch
{
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    bool isCut = false;
};

// libjpeg makes up an end for data that stops early, warns, and goes on: the rest of the picture comes out grey.
bool isJpegCutShort(const QByteArray &bytes)
{
    jpeg_decompress_struct info{};
    JpegWatch watch;
    info.err = jpeg_std_error(&watch.manager);
    watch.manager.error_exit
        = [](j_common_ptr common) { std::longjmp(reinterpret_cast<JpegWatch *>(common->err)->escape, 1); };
    watch.manager.emit_message = [](j_common_ptr common, int level) {
        const int code = common->err->msg_code;
        if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
            reinterpret_cast<JpegWatch *>(common->err)->isCut = true;
    };
    jpeg_create_decompress(&info);
    if (setjmp(watch.escape) != 0) {
        // Qt's reader refuses what libjpeg can't read at all.
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // An eighth of the size: every byte of the picture is still read, and little is drawn. A missing end marker alone
    // leaves nothing out, so it is not looked for.
    info.scale_denom = 8;
    info.do_fancy_upsampling = FALSE;
    info.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&info);
    // libjpeg's own memory, which it frees even when it gives up.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height && !watch.isCut)
        jpeg_read_scanlines(&info, row, 1);
    jpeg_destroy_decompress(&info);
    return watch.isCut;
}

// A GIF is a chain of blocks up to its trailer.
bool isGifCutShort(const QByteArray &bytes)
{
    const auto byte = [&](qsizetype at) { return at < bytes.size() ? quint8(bytes[at]) : 0; };
    const auto colourTable = [](quint8 flags) { return (flags & 0x80) != 0 ? 3 * (2 << (flags & 7)) : 0; };
    qsizetype at = 13 + colourTable(byte(10));
    const auto skipSubBlocks = [&] {
        while (at < bytes.size()) {
            const quint8 length = byte(at++);
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    while (at < bytes.size()) {
        switch (byte(at++)) {
        case 0x3B: // the trailer
            return false;
        case 0x21: // an extension: its label, then its data
            ++at;
            if (!skipSubBlocks())
                return true;
            break;
        case 0x2C: // a frame: where it goes, its own colours, the code size, then its data
            at += 9 + colourTable(byte(at + 8)) + 1;
            if (!skipSubBlocks())
                return true;
            break;
        default: // not a GIF's block: the decoder judges it
            return false;
        }
    }
    return true;
}

// An uncompressed BMP holds every row from the offset in its header.
bool isBmpCutShort(const QByteArray &bytes)
{
    constexpr qsizetype infoEnd = 34;
    if (bytes.size() < infoEnd)
        return true;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(data + 14);
    const quint32 compression = qFromLittleEndian<quint32>(data + 30);
    // The oldest header lays its fields out otherwise, and compressed rows have no fixed length: the decoder judges.
    if (headerSize < 40 || (compression != 0 && compression != 3))
        return false;
    const qint64 width = qFromLittleEndian<qint32>(data + 18);
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(data + 22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(data + 28);
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return bytes.size() < qFromLittleEndian<quint32>(data + 10) + rowBytes * height;
}

/// Small enough to decode within a frame on the main thread: a thumbnail, a friend's small photo.
constexpr qint64 quickPictureBytes = 256 << 10;
constexpr qint64 quickPicturePixels = 512 * 512;

QSize claimedSize(QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

qint64 pixels(QSize size)
{
    return qint64(size.width()) * size.height();
}

void answer(Callback<QImage> onDecoded, const QImage &picture)
{
    // Called back on the main thread, where the callback's owner lives and is checked.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [onDecoded = std::move(onDecoded), picture] { onDecoded(picture); });
}

} // namespace

QSize shownSize(QSize size)
{
    static constexpr QSize largest{1334, 1334};
    return size.boundedTo(largest) != size ? size.scaled(largest, Qt::KeepAspectRatio).expandedTo({1, 1}) : size;
}

bool isCutShort(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return isJpegCutShort(bytes);
    if (bytes.startsWith("GIF8"))
        return isGifCutShort(bytes);
    if (bytes.startsWith("BM"))
        return isBmpCutShort(bytes);
    return false;
}

QImage readPicture(QByteArray bytes, const std::function<QSize(QSize)> &sized)
{
    if (bytes.size() > mostPictureBytes || isCutShort(bytes))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (pixels(size) > mostPicturePixels)
        return {};
    if (sized && size.isValid())
        reader.setScaledSize(sized(size));
    const QImage picture = reader.read();
    // Some kinds only tell their size by being read.
    if (!sized || size.isValid() || picture.isNull())
        return picture;
    return picture.scaled(sized(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void decodePicture(QByteArray bytes, std::function<QSize(QSize)> sized, Callback<QImage> onDecoded)
{
    if (const QSize size = claimedSize(bytes);
        bytes.size() <= quickPictureBytes && size.isValid() && pixels(size) <= quickPicturePixels)
        return onDecoded(readPicture(std::move(bytes), sized));
    pictureThreads().start([bytes = std::move(bytes), sized = std::move(sized), onDecoded = std::move(onDecoded)] {
        answer(onDecoded, readPicture(bytes, sized));
    });
}

QImage readPictureFile(const QString &path, const std::function<QSize(QSize)> &sized)
{
    QFile file(path);
    // Too long to be a picture of the budget's size: not read at all.
    const bool isReadable = file.size() <= mostPictureBytes && file.open(QIODevice::ReadOnly);
    return isReadable ? readPicture(file.readAll(), sized) : QImage();
}

void readPictureFile(const QString &path, std::function<QSize(QSize)> sized, Callback<QImage> onDecoded)
{
    pictureThreads().start([path, sized = std::move(sized), onDecoded = std::move(onDecoded)] {
        answer(onDecoded, readPictureFile(path, sized));
    });
}

QThreadPool &pictureThreads()
{
    // Its own threads, so that pictures wait for no other work, and a few, since each may hold a large picture.
    static QThreadPool *const threads = [] {
        auto *pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(2);
        return pool;
    }();
    return *threads;
}
