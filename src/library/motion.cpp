/*
 * Computes the poses of the loops, one function for each motion, with `findMotion` to pick one by
 * name. Each curve ends as it began, so that a loop closes without a jump.
 */
#include "library/motion.h"

#include <cmath>
#include <numbers>

namespace vorpla {
namespace {

constexpr double pi = std::numbers::pi;

double wave(double phase) {
    return std::sin(2 * pi * phase);
}

/// Keeps the area, as a rubber toy would.
Pose stretched(double height) {
    // A height of 0.8 gives a width of 1.25. The height must never reach 0; the callers here stay
    // at 0.82 or more.
    return {.width = 1 / height, .height = height};
}

Pose hop(double phase) {
    constexpr double takeOff = 0.4;
    // The crouch is deepest at phase 0.2, with height 0.82, and is over at 0.4, when the flight
    // begins.
    if (phase < takeOff) return stretched(1 - 0.18 * std::sin(pi * phase / takeOff));
    const double flight = (phase - takeOff) / (1 - takeOff);
    Pose pose = stretched(1 + 0.07 * std::abs(wave(flight)));
    // A parabola that is 0 at both ends of the flight and peaks at 0.3 halfway.
    pose.lift = 0.3 * 4 * flight * (1 - flight);
    return pose;
}

Pose squash(double phase) {
    return stretched(1 + 0.17 * wave(phase));
}

Pose sway(double phase) {
    return {.lean = 0.3 * wave(phase)};
}

/// Two beats, like a heart.
Pose pulse(double phase) {
    // Squaring makes both half-waves swell: to 1.24 at phase 0.25 and to 1.12 at 0.75.
    const double size = 1 + 0.24 * std::pow(wave(phase), 2) * (phase < 0.5 ? 1 : 0.5);
    // This lift cancels the shift that keeps the feet in place, so the picture grows about its
    // centre.
    return {.lift = (1 - size) / 2, .width = size, .height = size};
}

/// A bounce to either side.
Pose dance(double phase) {
    const double swing = wave(phase);
    Pose pose = stretched(0.88 + 0.18 * std::abs(swing));
    pose.lift = 0.14 * swing * swing;
    pose.lean = 0.26 * swing;
    return pose;
}

}  // namespace

Motion findMotion(std::string_view name) {
    if (name == "hop") return hop;
    if (name == "squash") return squash;
    if (name == "sway") return sway;
    if (name == "pulse") return pulse;
    if (name == "dance") return dance;
    return nullptr;
}

}  // namespace vorpla
