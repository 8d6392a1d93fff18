#pragma once

#include "ui/pager/Pager.h"

/// The pager of full-screen pages, such as those of signing in.
class ScreenPager : public Pager
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScreenPager(QQuickItem *parent = nullptr)
        : Pager(parent)
    {
        setSpacing(0);
        setTweenTime(0.25);
        setEase(QEasingCurve::OutCubic);
    }
};
