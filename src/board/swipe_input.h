#pragma once

#include <deque>

#include "platform/stage.h"
#include "rules/cell.h"

namespace vorpla {

/// Turns the pointer's way into directions. A held press is sampled every few frames, so that one
/// long drag can steer. Its release counts too, unless a sample has given a direction already.
class SwipeInput {
public:
    SwipeInput(Stage& stage, std::deque<Direction>& queue);

    /// One frame of a held press.
    void sample();

private:
    void startSwipe();
    void stopSwipe();
    /// Queues the direction of the way since `muis1`, if that is long enough, and starts anew.
    /// False when it was too short.
    bool swiperichting();
    Point pointer() const;

    const Stage& stage_;
    std::deque<Direction>& queue_;
    const int swipeafstand;      ///< the distance that a swipe must exceed
    std::optional<Point> muis1;  ///< where the pointer's way began, while it is held
    int swipeteller = 0;         ///< counts the frames of a held press from 1
    int swipesinone = 0;         ///< the directions that samples of this press have queued
    Handler press_;
    Handler release_;
};

}  // namespace vorpla
