#pragma once

#include <string_view>

namespace vorpla {

constexpr int loopFrames = 30;

/// How a picture stands in one frame of a loop, in shares of its size. It is squashed onto its
/// feet, not about its centre.
struct Pose {
    double lift = 0;
    double width = 1;
    double height = 1;
    double lean = 0;
};

/// Gives the pose at a phase from 0 to 1; the two ends meet.
using Motion = Pose (*)(double phase);

/// Null for an unknown name.
Motion findMotion(std::string_view name);

}  // namespace vorpla
