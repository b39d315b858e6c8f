/*
 * Moves a player who leaves a trail and pushes single boxes. The scan meets a box before the
 * player behind it, so a pushed box has already cleared the cell when the player tries to enter.
 */
#include "rules/families.h"
#include "rules/move.h"

namespace vorpla {

void decide(const TrailWalker& rule, Move& move) {
    move.scan(rule.boxes | TypeSet{playerCell}, [&](Cell piece) {
        const CellType type = move.grid().typeAt(piece);
        if (type == playerCell) {
            // Boxes are taken out of the set, so a box that could not move blocks the player.
            if (move.tryStep(piece, rule.open - rule.boxes)) move.make(piece, rule.trail);
        } else if (move.holds(move.behind(piece), {playerCell})) {
            // Its own type stays allowed if `open` has it, so a box may enter a box of the same
            // type but no other.
            const TypeSet otherBoxes = rule.boxes - TypeSet{type};
            move.tryStep(piece, rule.open - otherBoxes);
        }
    });
}

}  // namespace vorpla
