#pragma once

#include "rules/move.h"
#include "rules/referee.h"

namespace vorpla {

/// A level being played. The game, undo, the hint replay and the solver all play through this.
class Puzzle {
public:
    /// The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *level_; }
    const WorkGrid& grid() const { return position.grid; }

    /// Decides a whole move at once. False when it is blocked.
    bool move(Direction direction);
    /// What the latest move did.
    const Report& report() const { return report_; }
    /// A level is only judged after a move that went through.
    bool isSolved() const { return referee_.isWon(position.grid); }

    Position position;

private:
    const Level* level_;
    Referee referee_;
    Report report_;
};

}  // namespace vorpla
