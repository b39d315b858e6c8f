/*
 * Walks a player over cells that turn between fresh and trampled. The player is tracked by the
 * cursor alone: its slide is reported, but the grid is not touched, so the types underfoot stay
 * readable.
 */
#include "rules/families.h"
#include "rules/move.h"

namespace vorpla {

void decide(const Trample&, Move& move) {
    const WorkGrid& grid = move.grid();
    const Cell from = move.position.cursor;
    const Cell to = move.ahead(from);
    if (!move.holds(to, passable)) return;

    // The object still stands in its starting cell in the grid, so its id is looked up there and
    // not at the cursor.
    const ObjectId player = grid.idAt(move.position.startcursor);
    move.position.cursor = to;
    move.slide(player, move.richting, 1);

    // A retyped object comes out on top of all others, so the player is raised again after each
    // turn.
    const auto turn = [&](Cell cell, CellType type) {
        move.retype(cell, type);
        move.raise(player);
    };
    const bool fromPath = move.holds(from, {Trample::trampled});
    if (move.holds(to, {Trample::fresh})) {
        if (fromPath || move.holds(from, {floorCell})) turn(to, Trample::trampled);
    } else if (fromPath && move.holds(to, {floorCell, Trample::trampled})) {
        // Leaving a trampled cell for floor or another trampled cell undoes the path, including
        // the cell just left; only the cell entered keeps its state.
        for (Cell cell : grid.cells())
            if (cell != to && grid.typeAt(cell) == Trample::trampled) turn(cell, Trample::fresh);
    }
}

}  // namespace vorpla
