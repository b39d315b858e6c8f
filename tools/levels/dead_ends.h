#pragma once

#include <optional>
#include <vector>

#include "rules/level.h"
#include "rules/work_grid.h"

namespace vorpla {

/// Spots positions in which a trail has cut boxes off from their targets. A trail never fades, so
/// they are lost for good, and on an open board they are nearly all there is.
class DeadEnds {
public:
    /// Empty for a kind that does not have both a trail and boxes.
    static std::optional<DeadEnds> of(const Level& level);

    /// It misses some lost positions, but is never true for one that can still be won.
    bool isLost(const WorkGrid& grid);

private:
    struct Target {
        Cell cell;
        TypeSet boxes;
    };

    DeadEnds(const Level& level, TypeSet open);

    bool canBeFilled(const Target& target, const WorkGrid& grid);

    TypeSet open_;
    std::vector<Target> targets_;
    int needed_;
    /// The number of the latest flood that has reached each cell.
    Grid<std::size_t> floods_;
    std::size_t flood_ = 0;
    std::vector<Cell> queue_;  ///< kept between calls to spare the allocator
};

}  // namespace vorpla
