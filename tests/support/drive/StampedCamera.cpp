/*
 * Cuts a swaying window out of a still picture and stamps the low bits of the clock on it as black
 * and white bars. ageMs() reads them back from the mirrored frame, so it must agree with
 * takePicture() on their number, order and height.
 */
#include "support/drive/StampedCamera.h"

#include "platform/camera/StillPicture.h"
#include "room/face/FacePicture.h"

#include <QPainter>

using namespace std::chrono;

namespace {

constexpr int sway = 50;
constexpr int bits = 12;
constexpr int barHeight = 48;
/// On average a real camera's picture has waited half a frame when the app comes for it.
constexpr int waitingMs = 17;

qint64 nowMs()
{
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

StampedCamera::StampedCamera(const QString &file)
    : _scenery(readStillPicture(file, FacePicture::size.grownBy({sway, sway, sway, sway})))
{
}

std::optional<CameraPicture> StampedCamera::takePicture()
{
    const qint64 time = nowMs() - waitingMs;
    // Each coordinate runs from 0 to 2, so the cut starts 0 to 100 pixels in and stays inside the
    // scenery, which has 50 to spare on every side.
    const QPointF corner(1 + std::sin(double(time) / 370), 1 + std::cos(double(time) / 570));
    QImage &frame = _frames.spare(FacePicture::size, _scenery.format());
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(), _scenery, {(corner * sway).toPoint(), FacePicture::size});
    const int barWidth = frame.width() / bits;
    for (int bit = 0; bit < bits; ++bit)
        painter.fillRect(bit * barWidth, 0, barWidth, barHeight, (time >> bit) & 1 ? Qt::white : Qt::black);
    painter.end();
    return CameraPicture{frame};
}

int StampedCamera::ageMs(const QImage &frame)
{
    int stamp = 0;
    for (int bit = 0; bit < bits; ++bit) {
        // Bit 0 was painted at the left, so mirrored it is at the right: in a frame 480 wide, the
        // middle of its bar is at 480 - 480 / 24 = 460.
        const int x = frame.width() - (2 * bit + 1) * frame.width() / (2 * bits);
        stamp |= int(qGray(frame.pixel(x, barHeight / 4)) > 127) << bit;
    }
    // The mask allows for the stamp's wrap at 4096: made at 4100, it reads 4, and at 4112 the age
    // is 4108 & 4095 = 12.
    return int((nowMs() - stamp) & ((1 << bits) - 1));
}
