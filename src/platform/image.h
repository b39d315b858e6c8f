#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace vorpla {

/// Rows of pixels from the top, each pixel three colour bytes and then alpha, not premultiplied.
struct Image {
    static constexpr std::size_t channels = 4;

    explicit Image(Extent size = {})
        : extent(size), bytes(rowBytes() * static_cast<std::size_t>(size.height)) {}

    std::size_t rowBytes() const { return channels * static_cast<std::size_t>(extent.width); }
    std::span<std::uint8_t> row(int y) {
        return std::span(bytes).subspan(static_cast<std::size_t>(y) * rowBytes(), rowBytes());
    }
    std::span<const std::uint8_t> row(int y) const {
        return std::span(bytes).subspan(static_cast<std::size_t>(y) * rowBytes(), rowBytes());
    }

    Extent extent;
    std::vector<std::uint8_t> bytes;
};

/// Resamples smoothly, up or down. `lean` pushes the top row that many pixels to the right of the
/// bottom row, or to its left, and makes the result that much wider.
Image scaled(const Image& source, Extent size, int lean = 0);

}  // namespace vorpla
