// The processor time that a colour filter takes for one frame of the streamed picture.

#include "room/filters/ColorGrading.h"
#include "support/Testing.h"
#include "support/face/DrawnFaces.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <ctime>
#include <iostream>

namespace {

constexpr int frames = 300;

// A drawing has so few colours that it would flatter the cache. A camera's picture has shades and noise.
QImage cameraLikePicture()
{
    QImage picture = DrawnFaces::picture("smile");
    QRandomGenerator random(1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto vary = [&](int value) { return std::clamp(value - y / 12 + random.bounded(-12, 13), 0, 255); };
            const QRgb pixel = picture.pixel(x, y);
            picture.setPixel(x, y, qRgb(vary(qRed(pixel)), vary(qGreen(pixel)), vary(qBlue(pixel))));
        }
    }
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    const QGuiApplication qt(argc, argv);
    const QImage picture = cameraLikePicture();
    const ColorGrading grading(LookupTable::named("vintage").value());

    const std::clock_t before = std::clock();
    for (int frame = 0; frame < frames; ++frame) {
        QImage image = picture;
        grading(image);
    }
    const double milliseconds = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC / frames;
    std::cout << Json{{"filterMs", std::round(milliseconds * 100) / 100}} << std::endl;
}
