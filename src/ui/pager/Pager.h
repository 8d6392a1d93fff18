#pragma once

#include "platform/engine/Properties.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QVariantAnimation>

/// Lays its children out as pages of its own size, slides between them, and turns a quick swipe into a page change.
///
/// It takes no tap itself: a drag starts on anything in a page that does, so a page without such things lets the
/// pointer through. While it clips, pages out of view are hidden, which keeps Tab away from them.
class Pager : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "screens")

public:
    /// Horizontal pages run from left to right, vertical ones from the bottom up.
    enum SwipeType { Horizontal, Vertical };
    Q_ENUM(SwipeType)

private:
    Q_PROPERTY(QQmlListProperty<QQuickItem> screens READ _screenList)
    Q_PROPERTY(int currentScreen READ currentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(int screenCount READ screenCount NOTIFY screenCountChanged)
    /// Where the view is, in pages: 0.5 is half-way between the first two.
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged)

    ZIB_PROPERTY(SwipeType, swipeType, setSwipeType, Horizontal)
    ZIB_PROPERTY(int, startingScreen, setStartingScreen, 0)
    ZIB_PROPERTY(qreal, spacing, setSpacing, 20)
    ZIB_PROPERTY(qreal, tweenTime, setTweenTime, 0.5)
    ZIB_PROPERTY(QEasingCurve, ease, setEase)

    ZIB_PROPERTY(bool, isInteractable, setIsInteractable, true)
    /// A swipe is a drag that is younger than this many seconds, and longer than the threshold.
    ZIB_PROPERTY(qreal, swipeTime, setSwipeTime, 0.5)
    ZIB_PROPERTY(int, swipeVelocityThreshold, setSwipeVelocityThreshold, 50)
    /// A swipe moves two pages where there is room.
    ZIB_PROPERTY(bool, skipScreen, setSkipScreen, false)

    /// Optional: a PageDots, and two buttons.
    ZIB_PROPERTY(QQuickItem *, pagination, setPagination, nullptr)
    ZIB_PROPERTY(QQuickItem *, nextButton, setNextButton, nullptr)
    ZIB_PROPERTY(QQuickItem *, previousButton, setPreviousButton, nullptr)
    ZIB_PROPERTY(bool, disableButtonsAtEnds, setDisableButtonsAtEnds, false)

public:
    explicit Pager(QQuickItem *parent = nullptr);

    int currentScreen() const { return _currentScreen; }
    int screenCount() const { return int(_screens.size()); }
    qreal position() const { return _position; }

    /// How far the pages follow a finger that is `overshoot` beyond the end.
    static qreal RubberDelta(qreal overshoot, qreal viewSize);

public Q_SLOTS:
    /// A page that does not exist is ignored. A hidden pager is there at once.
    virtual void GoToScreen(int screenNumber);
    void GoToNextScreen();
    void GoToPreviousScreen();
    /// Lays the pages out again, as happens by itself when the size changes or the screen turns.
    void RefreshContents();

Q_SIGNALS:
    void currentScreenChanged();
    void screenCountChanged();
    void positionChanged();

    void screenDragBegin();
    /// A swipe has changed the page, or the pagination has come to another.
    void screenChanged(int screenNumber);
    /// Every GoToScreen() that was not ignored, before anything moves; also for the page that already shows.
    void goingToScreen(int screenNumber);
    void screenTweenEnd(int screenNumber);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

    bool hasScreen(int screenNumber) const { return screenNumber >= 0 && screenNumber < screenCount(); }

private:
    struct Drag
    {
        QPointF pressedAt;
        bool hasBegun = false;
        qreal startPosition = 0;
        double startTime = 0;
        int swipe = 0; ///< 1 forward, -1 back, 0 while it is no swipe.
    };

    QQmlListProperty<QQuickItem> _screenList();
    qreal _stride() const;
    void _moveTo(qreal position);
    void _showControls();

    bool _dragsItself(const QQuickItem *child) const;
    void _beginDrag();
    void _dragTo(QPointF point);
    void _endDrag();

    QList<QQuickItem *> _screens;
    int _currentScreen = 0;
    qreal _position = 0;
    QVariantAnimation _slide;
    std::optional<Drag> _drag;
};
