/*
 * Turns the carousel's movements into a choice of costume. Taps only move the carousel; the
 * costume is set when a slide ends while the picker is shown.
 */
#include "games/reaction/jokes/CarouselSelector.h"

namespace {
constexpr int startIndex = 2;
}

void CarouselSelector::start()
{
    connect(this, &CarouselSelector::isShownChanged, this, &CarouselSelector::_onShownChanged);
    connect(carouselView, &Carousel::itemClicked, this, &CarouselSelector::_onItemClicked);
    connect(carouselView, &Carousel::slideEnded, this, &CarouselSelector::SelectItem);
}

void CarouselSelector::_onShownChanged()
{
    // Without this, a picker closed within the quarter second would still be moved to its start
    // card.
    cancelInvoke(&CarouselSelector::delaySelectStartIndex);
    if (isShown())
        invoke(&CarouselSelector::delaySelectStartIndex, 0.25);
}

void CarouselSelector::delaySelectStartIndex()
{
    carouselView->SelectIndex(startIndex, false);
}

void CarouselSelector::_onItemClicked(int index)
{
    if (index == carouselView->GetCurrentItem())
        carouselView->Move();
    else
        carouselView->SelectIndex(index, false);
}

// The card's index is also the index into masks(), so both must keep the same order. An index
// outside the list gives "", which means no mask.
void CarouselSelector::SelectItem()
{
    // A slide can outlast the picker.
    if (isShown())
        jokesController->onTapCostume(jokesController->maskController->masks().value(carouselView->GetCurrentItem()));
}
