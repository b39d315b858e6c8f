/*
 * Tells whether a trail leaves too few targets that a box can still reach. The factory accepts
 * only kinds with both trail and boxes, and the constructor pairs each goal cell with the types
 * that fill it. Each query then searches back from those cells over the grid as it stands.
 */
#include "levels/dead_ends.h"

#include <algorithm>
#include <utility>

#include "rules/kinds.h"

namespace vorpla {

std::optional<DeadEnds> DeadEnds::of(const Level& level) {
    const auto* rule = std::get_if<TrailWalker>(&level.kind->rule);
    if (rule == nullptr || rule->boxes == TypeSet{}) return std::nullopt;
    return DeadEnds(level, rule->open);
}

DeadEnds::DeadEnds(const Level& level, TypeSet open)
    : open_(open),
      needed_(level.kind->winTest.quota.cells),
      floods_(level.codes.rows(), level.codes.columns()) {
    for (const Goal& goal : level.kind->winTest.goals)
        for (Cell cell : level.cellsWith(goal.codes)) targets_.push_back({cell, goal.types});
}

bool DeadEnds::isLost(const WorkGrid& grid) {
    const auto hasHope = [&](const Target& target) { return canBeFilled(target, grid); };
    // With three targets and a quota of two, one hopeless target is bearable and a second is not.
    // Each target is tested alone, so one box may give hope to several.
    return std::ranges::count_if(targets_, hasHope) < needed_;
}

/// Works back from the target, push by push, until it meets a box. Other pieces count as open
/// ground, since they may yet move aside.
bool DeadEnds::canBeFilled(const Target& target, const WorkGrid& grid) {
    if (!grid.holds(target.cell, open_)) return false;
    // A new number voids the marks of earlier floods, so the grid needs no clearing.
    floods_[target.cell] = ++flood_;
    queue_.assign({target.cell});
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Cell cell = queue_[i];
        if (grid.holds(cell, target.boxes)) return true;
        for (Direction back : allDirections) {
            const Cell box = cell.toward(back);
            // To push the box onto this cell the walker must stand behind it, so both cells have
            // to be open.
            const Cell walker = box.toward(back);
            if (!grid.holds(box, open_) || !grid.holds(walker, open_)) continue;
            if (std::exchange(floods_[box], flood_) != flood_) queue_.push_back(box);
        }
    }
    return false;
}

}  // namespace vorpla
