/*
 * Works a win test out once per level, into a list of cells to watch and a number to reach, so
 * that judging a grid is a single count over that list.
 */
#include "rules/referee.h"

#include <algorithm>

namespace vorpla {

// With a quota of 1 cell and 3 cells that match perCode, 4 goals must be met.
Referee::Referee(const WinTest& test, const Level& level)
    : needed_(test.quota.cells + static_cast<int>(level.cellsWith(test.quota.perCode).size())),
      orMore_(test.quota.orMore) {
    // A cell named by two goals is watched twice, and can count twice.
    for (const Goal& goal : test.goals)
        for (Cell cell : level.cellsWith(goal.codes)) watches_.push_back({cell, goal.types});
}

bool Referee::isWon(const WorkGrid& grid) const {
    const auto met = std::ranges::count_if(watches_, [&](const Watch& watch) {
        return watch.types.contains(grid.typeAt(watch.cell));
    });
    // Without orMore the count must match exactly, so meeting too many goals is no win either.
    return orMore_ ? met >= needed_ : met == needed_;
}

}  // namespace vorpla
