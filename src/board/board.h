#pragma once

#include <deque>

#include "board/board_view.h"
#include "rules/puzzle.h"

namespace vorpla {

/// How long a solved level celebrates in play, in frames.
constexpr int successFrames = 60;

/// One level on screen: it takes swipes from its queue, plays each as a four-frame move, and can
/// take moves back. Play, the hint replay and the early edition all drive this one board.
class Board {
public:
    Board(Stage& stage, const Library& library, Level level);

    /// The directions that wait to be played, oldest first.
    std::deque<Direction> swipeArray;

    const Level& level() const { return level_; }
    const WorkGrid& grid() const { return puzzle_.grid(); }
    bool levelmoving() const { return moveteller > 0; }
    bool levelsuccess() const { return levelsuccess_; }
    /// Undo and retry have something to take back.
    bool hasMoves() const { return !movestate.empty() && !levelsuccess_; }

    /// One frame: starts the next queued move unless one is running, and steps the running one.
    /// True in the frame that completes a move.
    bool moveLevel();

    /// Both do nothing during a move or after the win, and leave the queue alone.
    void undo();
    void retry();

    void toonsuccess() { toonsuccess(stagingOf(*level_.kind).success); }
    void toonsuccess(const SuccessBlock& block) { view_.toonsuccess(block, puzzle_.position); }

private:
    bool startMove(Direction direction);
    /// Rebuilds the level, and plays the first so many recorded moves again, all at once.
    void herbouwlevel(std::size_t movesKept);

    const Level level_;
    Puzzle puzzle_{level_};
    BoardView view_;
    Moves movestate;                       ///< the completed moves
    Direction richting = RICHTING_RECHTS;  ///< the direction of the running move
    int moveteller = 0;                    ///< the frames that it has left
    bool levelsuccess_ = false;
};

}  // namespace vorpla
