/*
 * Keeps `selectedIndex` in step with the strip while the player moves it, then slides the chosen
 * card to the middle. Dragging and coasting are followed in `update`; every slide runs through
 * `_slide` and, once complete, `_endSlide`.
 */
#include "games/common/carousel/Carousel.h"

namespace {
constexpr double quickSlideDuration = 0.1;
}

Carousel::Carousel(Feel feel, QObject *parent)
    : Component(parent)
    , _axisSlideDuration(feel.axisSlideDuration)
    , _feel(feel)
{
    connect(&_snapper, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        // Setting the start and end values of a stopped animation can emit this signal too; only a
        // running slide may move the strip.
        if (_snapper.state() == QAbstractAnimation::Running)
            scrollT->setProperty("contentX", position);
    });
    connect(&_snapper, &QVariantAnimation::finished, this, &Carousel::_endSlide);
}

void Carousel::start()
{
    const auto measure = [this] { setViewWidth(scrollT->width() / 2); };
    measure();
    _orientation.item = scrollT;
    connect(&_orientation, &DeviceOrientation::orientationChanged, this, measure);
}

void Carousel::OnBeginDrag()
{
    _isPressed = true;
    _snapper.stop();
}

void Carousel::update()
{
    // The wheel moves the strip with no drag.
    _isAdrift |= _isPressed || scrollT->property("moving").toBool();
    if (!_isAdrift || count() == 0)
        return;

    _snapper.stop();
    // With cards 200 wide, a position of 330 is 1.65 cards and selects card 2. The clamp covers a
    // strip pulled past either end.
    setSelectedIndex(std::clamp(qRound(_position() / cardWidth()), 0, count() - 1));
    if (_isPressed)
        return;
    // Still coasting: look again at the next update, and refuse selections until a slide has
    // ended.
    if (std::abs(scrollT->property("horizontalVelocity").toReal()) >= _feel.flingSpeed) {
        _scrolling = true;
        enableRaycastForContentChilds(!_feel.flingBlocksTaps);
    } else {
        _slide(_feel.snapDuration);
    }
}

void Carousel::Next()
{
    if (selectedIndex() < count() - 1)
        SelectIndex(selectedIndex() + 1, true);
}

void Carousel::Previous()
{
    if (selectedIndex() > 0)
        SelectIndex(selectedIndex() - 1, true);
}

void Carousel::SelectIndex(int index, bool animate)
{
    if (_scrolling)
        return;
    if (index < 0 || index >= count()) {
        qWarning("Index Out of Bound!");
        return;
    }
    setSelectedIndex(index);
    if (animate)
        Move();
    else
        _slide(quickSlideDuration);
}

void Carousel::Move()
{
    _scrolling = true;
    _slide(axisSlideDuration());
}

void Carousel::_slide(double duration)
{
    // A strip left coasting would count as adrift again in the next `update`, which would stop
    // this slide.
    QMetaObject::invokeMethod(scrollT, "cancelFlick");
    _isAdrift = false;
    _snapper.stop();
    _snapper.setStartValue(_position());
    _snapper.setEndValue(selectedIndex() * cardWidth());
    _snapper.setDuration(qRound(duration * 1000));
    _snapper.start();
}

void Carousel::_endSlide()
{
    _scrolling = false;
    enableRaycastForContentChilds(true);
    Q_EMIT slideEnded();
}
