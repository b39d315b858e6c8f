/*
 * Works out sizes for play areas and windows, and reads colours. The sizes pass through `upright`,
 * which puts the shorter side across and applies the minimum.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <charconv>

namespace vorpla {
namespace {

Extent upright(Extent screen) {
    constexpr Extent least{240, 320};
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    // 960x540 becomes 540x960, and 100x100 becomes 240x320.
    return {std::max(shorter, least.width), std::max(longer, least.height)};
}

}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of six digits
    // ends early.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb)};
}

Extent gameArea(Extent screen) {
    const auto [width, height] = upright(screen);
    // 1600x2000 becomes 1500x2000.
    return {std::min(width, height * 3 / 4), height};
}

Extent fittedWindow(Extent screen, Extent room) {
    const Extent wanted = upright(screen);
    const double scale = std::min(letterbox(wanted, room).scale.x, 1.0);
    const auto scaled = [&](int side) { return static_cast<int>(std::lround(side * scale)); };
    // Shrinking may go below the minimum, which is restored even if the window then exceeds the
    // room.
    return upright({scaled(wanted.width), scaled(wanted.height)});
}

Extent uprightWindow(Extent room) {
    return gameArea({room.height * 9 / 16, room.height});
}

Transform letterbox(Extent area, Extent window) {
    // Counting an empty window as one pixel keeps the scale above 0, as `Transform::undo` divides
    // by it.
    const double scale = std::min(static_cast<double>(std::max(window.width, 1)) / area.width,
                                  static_cast<double>(std::max(window.height, 1)) / area.height);
    // An area of 540x960 in a 1280x960 window has scale 1 and side bars of 370.
    const auto bar = [&](int outer, int inner) { return std::round((outer - inner * scale) / 2); };
    return {{bar(window.width, area.width), bar(window.height, area.height)}, {scale, scale}};
}

}  // namespace vorpla
