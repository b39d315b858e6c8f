#pragma once

#include <functional>

#include "rules/move.h"

namespace vorpla {

/// What an estimate makes of a position.
struct Guess {
    /// Roughly the moves still needed.
    double moves = 0;
    /// The same for positions that pose much the same task.
    std::size_t likeness = 0;

    void note(Cell cell) {
        constexpr std::size_t prime = 1'000'003;
        for (int part : {cell.row, cell.column})
            likeness = likeness * prime + static_cast<std::size_t>(part);
    }
};

using Estimate = std::function<Guess(const Position&)>;

/// The level must outlive the estimate.
Estimate estimateFor(const Level& level);

}  // namespace vorpla
