#pragma once

#include "ui/pager/Pager.h"

/// The pager of a sheet that slides up from below: page 0 is the open sheet, and page 1 is empty.
class VerticalSwipe : public Pager
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Page { Open, Closed };
    Q_ENUM(Page)

    explicit VerticalSwipe(QQuickItem *parent = nullptr)
        : Pager(parent)
    {
        setSwipeType(Vertical);
        setStartingScreen(Closed);
        setEase(QEasingCurve::OutExpo);
    }

    bool isOpen() const { return currentScreen() == Open; }

    void GoToScreen(int screenNumber) override
    {
        if (!hasScreen(screenNumber))
            qWarning("Invalid screen number '%d'. Must be between 0 and %d", screenNumber, screenCount() - 1);
        Pager::GoToScreen(screenNumber);
    }
};
