/*
 * Raises the message box over the on-screen keyboard and lowers it again by animating the single
 * number `bottom`. Both tap handlers stop the pending task first, so that a lift still waiting for
 * the keyboard does not start after the field was left.
 */
#include "lobby/messages/KeyboardLift.h"

#include "core/util/MobileUtilities.h"
#include "platform/engine/Window.h"

constexpr int gapInPixels = 70;
constexpr qreal unitsPerSecond = 2000;

KeyboardLift::KeyboardLift(QObject *parent)
    : Component(parent)
{
    _glide.setEasingCurve(QEasingCurve::OutExpo);
    // Setting a start or end value can emit this signal on a stopped animation; without the check
    // the box would jump.
    connect(&_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (_glide.state() == QAbstractAnimation::Running)
            MoveBG(value.toReal());
    });
}

void KeyboardLift::onTapMessageInputField()
{
    stopTasks();
    _animateMessageBox();
}

void KeyboardLift::onDeselectMessageInputField()
{
    stopTasks();
    _glideTo(restingBottom);
}

Task KeyboardLift::_animateMessageBox()
{
    co_await nextFrame();
    // A keyboard takes longer to come up the first time.
    co_await seconds(_openedMobileKeyboard ? 0.25 : 0.75);
    _openedMobileKeyboard = true;
    // From screen pixels to canvas units: a keyboard of 630 on a window 2100 high with a canvas of
    // 1050 gives 700 * 1050 / 2100 = 350. A height of zero leaves the box where it is.
    if (const int keyboard = MobileUtilities::GetKeyboardHeight(false); keyboard > 0)
        _glideTo((keyboard + gapInPixels) * qreal(Window::canvasSize.height()) / Window::instance()->height());
}

void KeyboardLift::_glideTo(qreal target)
{
    _glide.stop();
    _glide.setStartValue(bottom());
    _glide.setEndValue(target);
    // The time grows with the distance: from 150 to 350 is 200 units, so 100 ms.
    _glide.setDuration(qRound(1000 * qAbs(target - bottom()) / unitsPerSecond));
    _glide.start();
}
