/*
 * Keeps two numbers, the page that is chosen and the position that is seen, and brings the second
 * to the first. GoToScreen() changes the page at once and starts _slide, whose values go through
 * _moveTo() to RefreshContents(), which puts the pages in place. A drag calls _moveTo() as well,
 * and ends in GoToScreen(). The controls are connected in componentComplete(), so they must be set
 * by then.
 */
#include "ui/pager/Pager.h"

Pager::Pager(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
    setFiltersChildMouseEvents(true);
    connect(this, &Pager::spacingChanged, this, &Pager::RefreshContents);
    connect(this, &Pager::swipeTypeChanged, this, &Pager::RefreshContents);
    connect(&_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        // The value also changes while a slide is being set up.
        if (_slide.state() == QAbstractAnimation::Running)
            _moveTo(position.toReal());
    });
    // Stopping a slide part-way does not finish it, so one cut short by a drag or a new target
    // sends no screenTweenEnd().
    connect(&_slide, &QVariantAnimation::finished, this, [this] {
        _moveTo(_currentScreen);
        Q_EMIT screenTweenEnd(_currentScreen);
    });
}

void Pager::GoToScreen(int screenNumber)
{
    if (!hasScreen(screenNumber))
        return;
    const bool isAnother = std::exchange(_currentScreen, screenNumber) != screenNumber;
    // Read before the reset, which forgets the swipe. The reset also ends a drag that is still
    // held: its later moves are ignored.
    const bool isSwipe = _drag && _drag->swipe != 0;
    _drag.reset();
    if (isAnother)
        Q_EMIT currentScreenChanged();
    Q_EMIT goingToScreen(screenNumber);
    if (isAnother && (isSwipe || _pagination))
        Q_EMIT screenChanged(screenNumber);
    _showControls();

    _slide.stop();
    if (!isVisible())
        return _moveTo(_currentScreen);
    // Starts from where the view is, say 0.4 after a drag, so that it does not jump.
    _slide.setStartValue(_position);
    _slide.setEndValue(qreal(_currentScreen));
    _slide.setDuration(qRound(_tweenTime * 1000));
    _slide.setEasingCurve(_ease);
    _slide.start();
    RefreshContents();
}

void Pager::GoToNextScreen()
{
    if (hasScreen(_currentScreen + 1))
        GoToScreen(_currentScreen + 1);
}

void Pager::GoToPreviousScreen()
{
    if (hasScreen(_currentScreen - 1))
        GoToScreen(_currentScreen - 1);
}

// At position 0.5, with a width of 400 and a spacing of 20, page 0 lies at -210 and page 1 at 210.
// Page 2 is 1.5 away and hidden while clipping, unless it is the current one, as the target of a
// longer slide is.
void Pager::RefreshContents()
{
    for (int i = 0; i < screenCount(); ++i) {
        const qreal pagesAway = i - _position;
        const qreal offset = pagesAway * _stride();
        _screens[i]->setSize(size());
        _screens[i]->setPosition(_swipeType == Horizontal ? QPointF(offset, 0) : QPointF(0, -offset));
        _screens[i]->setVisible(!clip() || i == _currentScreen || qAbs(pagesAway) < 1);
    }
}

void Pager::componentComplete()
{
    QQuickItem::componentComplete();
    // By name, because these are types of QML.
    if (_pagination)
        connect(_pagination, SIGNAL(selected(int)), this, SLOT(GoToScreen(int)));
    if (_nextButton)
        connect(_nextButton, SIGNAL(clicked()), this, SLOT(GoToNextScreen()));
    if (_previousButton)
        connect(_previousButton, SIGNAL(clicked()), this, SLOT(GoToPreviousScreen()));

    _currentScreen = hasScreen(_startingScreen) ? _startingScreen : 0;
    Q_EMIT screenCountChanged();
    Q_EMIT currentScreenChanged();
    _moveTo(_currentScreen);
    _showControls();
}

void Pager::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (isComponentComplete())
        RefreshContents();
}

QQmlListProperty<QQuickItem> Pager::_screenList()
{
    const auto append = [](QQmlListProperty<QQuickItem> *list, QQuickItem *screen) {
        auto *pager = static_cast<Pager *>(list->object);
        screen->setParentItem(pager);
        pager->_screens.append(screen);
    };
    // Only appending is offered: QML can add pages, but neither read nor clear the list.
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

qreal Pager::_stride() const
{
    return (_swipeType == Horizontal ? width() : height()) + _spacing;
}

void Pager::_moveTo(qreal position)
{
    _position = position;
    RefreshContents();
    Q_EMIT positionChanged();
}

void Pager::_showControls()
{
    if (_pagination) {
        _pagination->setProperty("count", screenCount());
        _pagination->setProperty("currentIndex", _currentScreen);
    }
    if (_disableButtonsAtEnds && _nextButton && _previousButton) {
        _previousButton->setVisible(_currentScreen > 0);
        _nextButton->setVisible(_currentScreen == 0 || hasScreen(_currentScreen + 1));
    }
}
