#pragma once

#include "games/common/carousel/Carousel.h"

/// Drives the carousel of instruction cards: it opens on the start card, and a tap on a card slides to it.
class ExampleScriptInstructions : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(CarouselViewInstructions, carouselView)
    ZIB_PROPERTY(int, startIndex, setStartIndex, 0)

public:
    using Component::Component;

    Q_INVOKABLE void SelectFirstCard() { Select(startIndex()); }
    Q_INVOKABLE void GoToSecondCard() { Select(1); }
    Q_INVOKABLE void ScrollNext() { carouselView->Next(); }
    Q_INVOKABLE void ScrollPrevious() { carouselView->Previous(); }

protected:
    void start() override
    {
        invoke(&ExampleScriptInstructions::SelectFirstCard, 0.5);
        connect(carouselView, &Carousel::itemClicked, this, &ExampleScriptInstructions::Select);
    }

private:
    void Select(int index) { carouselView->SelectIndex(index, true); }
};
