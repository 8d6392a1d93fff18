#pragma once

#include "platform/engine/Component.h"

#include <QVariantAnimation>

/// Keeps the message box above the on-screen keyboard.
class KeyboardLift : public Component
{
    Q_OBJECT
    QML_ELEMENT

    /// How far the box's lower edge is from the canvas's.
    ZIB_PROPERTY(qreal, bottom, MoveBG, restingBottom)

public:
    static constexpr qreal restingBottom = 150;

    explicit KeyboardLift(QObject *parent = nullptr);

    Q_INVOKABLE void onTapMessageInputField();
    Q_INVOKABLE void onDeselectMessageInputField();

private:
    Task _animateMessageBox();
    void _glideTo(qreal target);

    QVariantAnimation _glide;
    bool _openedMobileKeyboard = false;
};
