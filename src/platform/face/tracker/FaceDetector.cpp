#include "platform/face/tracker/FaceDetector.h"

#include <QMultiMap>

#include <algorithm>
#include <vector>

namespace {

constexpr int side = 128;
constexpr int valuesPerBox = 16; // centre, size, then six key points of which the eyes come first
constexpr float leastLogit = 0.405f; // a score of 0.6; at 0.5 a cat passes
// A picture with more of its middle than this clipped to white in every channel is lit from behind, as by a window.
// Under a lamp, in a dim room, under a gamma or through a JPEG at most 0.01 of it is; where the whole picture showed no
// face far off before a bright window, 0.92 to 0.98.
constexpr float backLit = 0.3f;

// The model answers on two grids, with several guesses for each cell.
struct Grid
{
    int cells;
    int guesses;
    int logits;
    int boxes;
};
constexpr Grid fine{16, 2, 160, 166};
constexpr Grid coarse{8, 6, 163, 169};

} // namespace

FaceDetector::FaceDetector(QByteArrayView model)
    : _network(model, 0, {fine.logits, fine.boxes, coarse.logits, coarse.boxes})
{
}

QList<Crop> FaceDetector::detect(const CameraImage &image, bool isSearching)
{
    const QRectF picture({}, image.uprightSize());
    const Crop letterbox = Crop{picture.center(), picture.size()}.squared(1);
    // A face lit dimly in a very dim room spans 4 levels of the letterbox, fewer than the most gain brings to a
    // well-lit face's span, and the noise hides it: no frame of such a face showed one. So does a dark face lit dimly
    // in a dim room, where the noise spreads the levels so far that the letterbox is gained only 8 to 9 times. The
    // frames searched in a row are averaged where they agree whenever the letterbox is gained enough to be averaged,
    // which lowers the noise, and such a frame in which no face is found is searched again in their average. A face
    // that moves is seen where it is now, as the levels that changed are taken as they are. A check on a followed face
    // comes too seldom for the frames before it to be the same picture.
    std::vector<float> averaged;
    if (isSearching) {
        letterbox.sample(image, side, -1, _network.input(), nullptr, &_history);
        averaged.assign(_network.input().begin(), _network.input().end());
    } else {
        _history.reset();
    }
    const Crop::Sampled sampled = letterbox.sample(image, side, -1, _network.input());
    QList<Crop> found = _boxesIn(letterbox);
    if (!averaged.empty() && found.isEmpty() && _history.isAveraging()) {
        std::ranges::copy(averaged, _network.input().begin());
        found = _boxesIn(letterbox);
    }
    const qreal shorter = qMin(picture.width(), picture.height());
    const qreal reach = (qMax(picture.width(), picture.height()) - shorter) / 2;
    if (!found.isEmpty() || sampled.clipped <= backLit || reach <= 0)
        return found;
    // A face far off before a bright window keeps only its eyes, brows and lips against the white, too few of the
    // letterbox's pixels to tell a face by. The squares on the picture's shorter side show it larger: the middle first,
    // then each end.
    const QPointF along = picture.width() > picture.height() ? QPointF(1, 0) : QPointF(0, 1);
    for (const qreal offset : {0.0, -reach, reach}) {
        const Crop square{picture.center() + offset * along, {shorter, shorter}};
        square.sample(image, side, -1, _network.input());
        if (found = _boxesIn(square); !found.isEmpty())
            break;
    }
    return found;
}

QList<Crop> FaceDetector::_boxesIn(const Crop &square)
{
    _network.run();

    const QTransform toPicture = square.fromPatch(side);
    QMultiMap<float, Crop> byDoubt;
    for (const Grid &grid : {fine, coarse}) {
        const auto logits = _network.output(grid.logits);
        for (size_t i = 0; i < logits.size(); ++i) {
            if (logits[i] < leastLogit)
                continue;
            const auto box = _network.output(grid.boxes).subspan(i * valuesPerBox);
            const auto [row, column] = std::div(int(i) / grid.guesses, grid.cells);
            const QPointF anchor = QPointF(column + 0.5, row + 0.5) * side / grid.cells;
            const QLineF eyes(box[4], box[5], box[6], box[7]);
            byDoubt.insert(-logits[i],
                           {toPicture.map(anchor + QPointF(box[0], box[1])), QSizeF(box[2], box[3]) * toPicture.m11(),
                            Crop::angleOf(eyes)});
        }
    }
    return byDoubt.values();
}
