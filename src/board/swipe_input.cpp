/*
 * Turns the movement of a pressed pointer into directions at the end of a queue that someone else
 * owns. A press starts a measurement, sample() repeats it while the press lasts, and the release
 * may add a last one. muis1 is set only during a press.
 */
#include "board/swipe_input.h"

#include <algorithm>

namespace vorpla {
namespace {

constexpr int framesPerSample = 6;
constexpr int swipePercent = 5;

}  // namespace

SwipeInput::SwipeInput(Stage& stage, std::deque<Direction>& queue)
    : stage_(stage),
      queue_(queue),
      swipeafstand((stage.stageWidth * swipePercent + 99) / 100),
      press_(stage, Event::press, [this] { startSwipe(); }),
      release_(stage, Event::release, [this] { stopSwipe(); }) {}

void SwipeInput::sample() {
    // The count starts at 1, so every sixth call during a press measures. One long press can thus
    // give several swipes.
    if (!muis1 || ++swipeteller <= framesPerSample) return;
    swipeteller = 1;
    if (swiperichting()) ++swipesinone;
}

void SwipeInput::startSwipe() {
    swipeteller = 1;
    swipesinone = 0;
    muis1 = pointer();
}

void SwipeInput::stopSwipe() {
    // Catches a flick that ended before a sample found it. After a press that already gave a
    // swipe, the rest of the movement is not counted.
    if (muis1 && swipesinone == 0) swiperichting();
    muis1.reset();
}

bool SwipeInput::swiperichting() {
    const Point muis2 = pointer();
    const double dx = muis2.x - muis1->x;
    const double dy = muis2.y - muis1->y;
    // Moved on even when the distance is too short, so a slow drag does not add up: 50 pixels per
    // sample on a stage 1080 wide never make a swipe.
    muis1 = muis2;
    if (std::max(std::abs(dx), std::abs(dy)) <= swipeafstand) return false;
    // An exact diagonal counts as vertical.
    if (std::abs(dy) < std::abs(dx))
        queue_.push_back(dx > 0 ? RICHTING_RECHTS : RICHTING_LINKS);
    else
        queue_.push_back(dy > 0 ? RICHTING_OMLAAG : RICHTING_OMHOOG);
    return true;
}

Point SwipeInput::pointer() const {
    return {std::trunc(stage_.pointer().x), std::trunc(stage_.pointer().y)};
}

}  // namespace vorpla
