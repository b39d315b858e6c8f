#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorpla {

/// x runs to the right, y downwards.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    Point centre;
    Size size;

    bool contains(Point point) const {
        return std::abs(point.x - centre.x) <= size.width / 2 &&
               std::abs(point.y - centre.y) <= size.height / 2;
    }
    bool operator==(const Rect&) const = default;
};

/// A size in whole pixels.
struct Extent {
    int width = 0;
    int height = 0;

    auto operator<=>(const Extent&) const = default;
};

/// Scales about the origin, then shifts.
struct Transform {
    Point shift;
    Point scale{1, 1};

    Point operator()(Point point) const {
        return shift + Point{point.x * scale.x, point.y * scale.y};
    }
    Rect operator()(const Rect& rect) const {
        return {(*this)(rect.centre), {rect.size.width * scale.x, rect.size.height * scale.y}};
    }
    Transform operator()(const Transform& inner) const {
        return {(*this)(inner.shift), {inner.scale.x * scale.x, inner.scale.y * scale.y}};
    }
    Point undo(Point point) const {
        return {(point.x - shift.x) / scale.x, (point.y - shift.y) / scale.y};
    }
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    auto operator<=>(const Colour&) const = default;
};

/// Reads the form #RRGGBB.
std::optional<Colour> parseColour(std::string_view text);

/// The area in which the game plays on a screen of this size: upright, never too small, and never
/// wider than 3:4, beyond which the tall levels would lose pieces at the top and the bottom.
Extent gameArea(Extent screen);
/// A window that stands in for a screen of this size: upright, and shrunk if there is no room.
Extent fittedWindow(Extent screen, Extent room);
/// The tallest 9:16 window that a landscape display has room for.
Extent uprightWindow(Extent room);
/// Shows an area as large as fits in a window, centred between bars.
Transform letterbox(Extent area, Extent window);

}  // namespace vorpla
