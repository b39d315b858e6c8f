/*
 * Plays one level by keeping the rules and the pictures in step. A swipe from the queue changes
 * the puzzle at once, and the view then slides the pictures there over the next frames. Completed
 * moves are recorded, and undo and retry rebuild the level from that record, as no move is ever
 * reversed.
 */
#include "board/board.h"

namespace vorpla {

// level_ is declared before puzzle_ and view_, so both are built from the stored level and not
// from the moved argument.
Board::Board(Stage& stage, const Library& library, Level level)
    : level_(std::move(level)), view_(stage, library, level_) {
    view_.drawStaticObjects(grid());
}

bool Board::moveLevel() {
    if (levelsuccess_) return false;
    if (!levelmoving()) {
        if (swipeArray.empty()) return false;
        richting = swipeArray.front();
        swipeArray.pop_front();
        // The swipe has left the queue by now, so a refused one is dropped and costs one frame.
        // Once the player is dead, waiting swipes are used up in the same way.
        if (puzzle_.position.die || !startMove(richting)) return false;
        moveteller = framesPerMove;
    }
    --moveteller;
    // moveteller falls from 3 to 0 here, so the view gets frames 1 to 4, the first in the very
    // frame that starts the move.
    view_.slide(framesPerMove - moveteller);
    if (levelmoving()) return false;

    view_.showFall();
    movestate.push_back(richting);
    levelsuccess_ = puzzle_.isSolved();
    return true;
}

void Board::undo() {
    if (hasMoves()) herbouwlevel(movestate.size() - 1);
}

void Board::retry() {
    if (hasMoves()) herbouwlevel(0);
}

bool Board::startMove(Direction direction) {
    const bool goesThrough = puzzle_.move(direction);
    view_.startMove(puzzle_.report());
    return goesThrough;
}

void Board::herbouwlevel(std::size_t movesKept) {
    // A running move has already changed the puzzle but is not in movestate yet, so a rebuild now
    // would lose it.
    if (levelmoving()) return;
    movestate.resize(movesKept);
    puzzle_ = Puzzle(level_);
    view_.drawStaticObjects(grid());
    for (Direction direction : movestate) {
        startMove(direction);
        // Each replayed move needs all its slide steps, because they add up to the new position.
        // Undo after five moves replays four, in 16 steps, so its cost grows with the length of
        // the game.
        for (int frame = 1; frame <= framesPerMove; ++frame) view_.slide(frame);
    }
}

}  // namespace vorpla
