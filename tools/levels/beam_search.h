#pragma once

#include <cstddef>
#include <functional>

#include "rules/level.h"

namespace vorpla {

struct BeamOptions {
    /// The positions kept after each move. Memory is some 50 bytes for each of them and each move.
    std::size_t width = 50'000;
    std::size_t maxMoves = 100;
    /// Told after each move how many have been made.
    std::function<void(std::size_t moves)> progress{};
};

/// For boards too large to exhaust: searches breadth first, but only follows the positions that
/// look nearest to a win. Its solution need not be a shortest one, and is empty when it finds none.
Moves beamSearch(const Level& level, const BeamOptions& options = {});

}  // namespace vorpla
