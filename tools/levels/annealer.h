#pragma once

#include <cstddef>
#include <functional>

#include "rules/level.h"

namespace vorpla {

/// One arrangement of a level. Its `solution` is a shortest one, or empty when none was found.
struct Draft {
    Level level;
    /// How far it is from what was asked for, in moves. Zero leaves nothing to wish for.
    double cost = 0;
};

struct AnnealOptions {
    /// The moves that the shortest solution should have.
    std::size_t length = 0;
    unsigned seed = 1;
    int steps = 5000;
    /// A draft that takes more positions to solve counts as unsolvable.
    std::size_t maxPositions = 200'000;
    /// Told of every draft that is the best so far.
    std::function<void(int step, const Draft&)> progress{};
};

/// Rearranges the pieces and inner walls of a level by simulated annealing, towards a puzzle of the
/// wanted length that is no corridor and has no sealed floor. The outline, the scenery and the
/// count of every code stay. A wall is inner when the play area lies beyond it in all directions.
Draft anneal(const Level& level, const AnnealOptions& options);

}  // namespace vorpla
