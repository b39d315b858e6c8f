#pragma once

#include <cmath>

namespace vorpla::bake {

/// Every channel runs from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

constexpr Colour black{0, 0, 0};
constexpr Colour white{1, 1, 1};

/// The value of a full channel when it is stored in a byte.
constexpr double fullByte = 255;

inline Colour mix(Colour from, Colour to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share)};
}

/// How light the colour looks to the eye, from 0 to 1.
inline double lightness(Colour colour) {
    constexpr Colour weight{0.30, 0.59, 0.11};
    return weight.red * colour.red + weight.green * colour.green + weight.blue * colour.blue;
}

}  // namespace vorpla::bake
