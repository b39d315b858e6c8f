#pragma once

#include <cstddef>
#include <functional>

#include "rules/level.h"

namespace vorpla {

struct Search {
    enum Outcome { solved, unsolvable, gaveUp };

    Outcome outcome = gaveUp;
    Moves solution;
    /// The different positions met, falls not counted.
    std::size_t positions = 0;
    /// No solution has this many moves or fewer.
    int depthCleared = 0;
};

struct SearchOptions {
    /// Bounds the memory: a position takes some 40 to 100 bytes, by the size of the board.
    std::size_t maxPositions = 20'000'000;
    /// Told how far the search is, about once a second.
    std::function<void(const Search&)> progress{};
};

/// Finds a shortest solution, breadth first. When a trail walker with boxes passes the limit, the
/// search starts afresh, and this time neither follows nor counts the dead ends that it can spot.
Search solve(const Level& level, const SearchOptions& options = {});

}  // namespace vorpla
