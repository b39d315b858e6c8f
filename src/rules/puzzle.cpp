/*
 * Sets up a level for play and carries out swipes on it. The constructor builds the starting
 * position and the referee from the level; each move then passes that position and an emptied
 * report to the decide overload for the kind's rule.
 */
#include "rules/puzzle.h"

#include "rules/kinds.h"

namespace vorpla {
namespace {

/// The rightmost player of the lowest row that holds one.
Cell initCursor(const Level& level) {
    // Reading order puts the wanted player last. Without a playerCell, as a push level with
    // another pusher may be, the cursor is a default Cell.
    const std::vector<Cell> players = level.cellsWith({playerCell});
    return players.empty() ? Cell{} : players.back();
}

Position initWorklvl(const Level& level) {
    const Cell start = initCursor(level);
    return {.grid = WorkGrid(level.codes), .cursor = start, .startcursor = start};
}

}  // namespace

Puzzle::Puzzle(const Level& level)
    : position(initWorklvl(level)), level_(&level), referee_(level.kind->winTest, level) {}

bool Puzzle::move(Direction direction) {
    report_.clear();
    Move move(*level_, position, direction, report_);
    // The type held in the variant picks the overload, so a new rule type needs its own decide.
    std::visit([&](const auto& rule) { decide(rule, move); }, level_->kind->rule);
    return move.movebepaald();
}

}  // namespace vorpla
