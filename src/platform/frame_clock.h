#pragma once

#include <chrono>

namespace vorpla {

constexpr int framesPerSecond = 30;

/// Turns the passing of time into ticks of a fixed length.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time start) : next_(start + step) {}

    Time nextTick() const { return next_; }

    /// How many ticks have come due since the last call. After a stall the game does not race to
    /// catch up: it goes on with one.
    int takeTicks(Time now) {
        if (now - next_ > longestBacklog) next_ = now;
        int ticks = 0;
        for (; next_ <= now; next_ += step) ++ticks;
        return ticks;
    }

private:
    static constexpr auto step =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    static constexpr auto longestBacklog = std::chrono::milliseconds(250);

    Time next_;
};

}  // namespace vorpla
