#pragma once

#include <deque>

#include "platform/stage.h"
#include "rules/cell.h"

namespace vorpla {

/// Turns the pointer's way into directions. A short press counts at its release; a held one is
/// sampled every few frames instead, so that one long drag can steer.
class SwipeInput {
public:
    SwipeInput(Stage& stage, std::deque<Direction>& queue);

    /// One frame of a held press.
    void sample();

private:
    void startSwipe();
    void stopSwipe();
    /// Queues the direction of the way since `muis1`, if that is long enough, and starts anew.
    void swiperichting();
    Point pointer() const;

    const Stage& stage_;
    std::deque<Direction>& queue_;
    const int swipeafstand;      ///< the distance that a swipe must exceed
    std::optional<Point> muis1;  ///< where the pointer's way began, while it is held
    int swipeteller = 0;         ///< counts the frames of a held press from 1
    int swipesinone = 0;         ///< the samples taken during this press
    Handler press_;
    Handler release_;
};

}  // namespace vorpla
