#pragma once

#include "games/common/carousel/DeviceOrientation.h"

#include <QVariantAnimation>

/// The rules of a row of cards that grow towards the middle, and always come to rest with one of them there.
///
/// A CarouselStrip shows it. That does the dragging and the coasting, and has card n in the middle when its contentX
/// is n card widths.
class Carousel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds.")
    /// The strip, which sets this and the card count.
    Q_PROPERTY(QQuickItem *scrollT MEMBER scrollT)
    ZIB_PROPERTY(int, count, setCount, 0)
    ZIB_PROPERTY(qreal, cardWidth, setCardWidth, 200)
    /// A card's scale in the middle, and at the edge of the view.
    ZIB_PROPERTY(qreal, maxScale, setMaxScale, 1)
    ZIB_PROPERTY(qreal, minScale, setMinScale, 0.7)
    ZIB_PROPERTY(double, axisSlideDuration, setAxisSlideDuration)

    /// Half the width of the view.
    ZIB_PROPERTY(qreal, viewWidth, setViewWidth, 1)
    /// The card nearest the middle, or the one that is being slid to.
    ZIB_PROPERTY(int, selectedIndex, setSelectedIndex, -1)
    ZIB_PROPERTY(bool, takesTaps, enableRaycastForContentChilds, true)

public:
    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnEndDrag() { _isPressed = false; }

    // These three do nothing while the cards are flying or sliding.
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Previous();
    void SelectIndex(int index, bool animate);

    /// Slides to the selected card.
    void Move();
    int GetCurrentItem() const { return selectedIndex(); }

    QQuickItem *scrollT = nullptr;

Q_SIGNALS:
    void itemClicked(int index);
    /// A slide has brought the selected card to the middle.
    void slideEnded();

protected:
    struct Feel
    {
        double axisSlideDuration;
        double snapDuration;
        qreal flingSpeed; ///< Above it the cards coast; below it the nearest one snaps to the middle.
        bool flingBlocksTaps;
    };

    Carousel(Feel feel, QObject *parent);

    void start() override;
    void update() override;

private:
    qreal _position() const { return scrollT->property("contentX").toReal(); }
    void _slide(double duration);
    void _endSlide();

    const Feel _feel;
    DeviceOrientation _orientation{this};
    QVariantAnimation _snapper;
    bool _scrolling = false;
    bool _isPressed = false;
    bool _isAdrift = false; ///< Moved by the player, and not yet snapped.
};

/// The carousel of Bad Jokes' masks.
class CarouselView : public Carousel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CarouselView(QObject *parent = nullptr)
        : Carousel({.axisSlideDuration = 0.4, .snapDuration = 0.25, .flingSpeed = 500, .flingBlocksTaps = true}, parent)
    {
    }
};

/// The carousel of instruction cards, which is quicker to settle.
class CarouselViewInstructions : public Carousel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CarouselViewInstructions(QObject *parent = nullptr)
        : Carousel({.axisSlideDuration = 0.3, .snapDuration = 0.1, .flingSpeed = 900, .flingBlocksTaps = false}, parent)
    {
    }
};
