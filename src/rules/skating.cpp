/*
 * Slides a skater as far as it can go in one move. Both rules measure the slide first with
 * schaatsstap, then change the grid and report one long step, and raise the skater above the
 * objects made along its way.
 */
#include "rules/families.h"
#include "rules/move.h"

namespace vorpla {
namespace {

/// "Skating step": how many cells the skater slides before something stops it.
int schaatsstap(const Move& move, Cell skater) {
    // With two passable cells and then a wall this gives 2. The edge ends the count too, since
    // holds is false outside the level.
    int cells = 0;
    while (move.holds(skater.toward(move.richting, cells + 1), passable)) ++cells;
    return cells;
}

}  // namespace

void decide(const SkateCollect&, Move& move) {
    move.scan({playerCell}, [&](Cell start) {
        const int cells = schaatsstap(move, start);
        if (cells == 0) return;
        // Marks come before the step: make replaces whatever the cell holds, so a mark made later
        // in the landing cell would wipe out the skater.
        for (int k = 1; k <= cells; ++k) {
            const Cell passed = start.toward(move.richting, k);
            if (move.holds(passed, {SkateCollect::pickup})) move.make(passed, SkateCollect::mark);
        }
        // Read before the step, which leaves floor in the start cell.
        const ObjectId skater = move.grid().idAt(start);
        move.step(start, move.richting, cells);
        move.raise(skater);
        // Asks the level, because in the grid the skater now hides what lies there.
        if (move.level.codes[start.toward(move.richting, cells)] == SkateCollect::hole)
            move.fall(skater);
    });
}

void decide(const SkateFill&, Move& move) {
    move.scan({playerCell}, [&](Cell start) {
        const ObjectId skater = move.grid().idAt(start);
        const int cells = schaatsstap(move, start);
        if (cells > 0) move.step(start, move.richting, cells);
        // Here the step must come first, or the trail at k = 0 would replace the skater. A slide
        // of 3 leaves trail at 0, 1 and 2, and the skater at 3.
        for (int k = 0; k < cells; ++k) move.make(start.toward(move.richting, k), SkateFill::trail);
        move.raise(skater);
    });
}

}  // namespace vorpla
