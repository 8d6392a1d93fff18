/*
 * Links the mask carousel to the teller's choice: the buttons move the carousel, and its slide
 * signals lead to the costume.
 */
#pragma once

#include "games/common/carousel/Carousel.h"
#include "games/reaction/jokes/JokesController.h"

/// Makes the card in the middle of the mask carousel the teller's costume.
class CarouselSelector : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(CarouselView, carouselView)
    ZIB_SCENE_OBJECT(JokesController, jokesController)
    ZIB_PROPERTY(bool, isShown, setIsShown)

public:
    using Component::Component;

    Q_INVOKABLE void ScrollNext() { carouselView->Next(); }
    Q_INVOKABLE void ScrollPrevious() { carouselView->Previous(); }

protected:
    void start() override;

private:
    void _onShownChanged();
    void _onItemClicked(int index);
    // Runs 0.25 seconds after the picker is shown, unless isShown changes again before that.
    void delaySelectStartIndex();
    void SelectItem();
};
