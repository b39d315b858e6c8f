#include "rules/families.h"
#include "rules/move.h"

namespace vorpla {
namespace {

/// "The last is 1": the line of boxes behind this one ends in the pusher. It serves rows
/// (`laatstexis1`) and columns (`laatsteyis1`) alike.
bool laatsteis1(const Push& rule, const Move& move, Cell box) {
    Cell cell = move.behind(box);
    while (move.holds(cell, rule.boxes)) cell = move.behind(cell);
    return move.holds(cell, {rule.pusher});
}

bool isPushed(const Push& rule, const Move& move, Cell box) {
    return rule.reach == Push::lineOfBoxes ? laatsteis1(rule, move, box)
                                           : move.holds(move.behind(box), {rule.pusher});
}

}  // namespace

void decide(const Push& rule, Move& move) {
    move.scan(rule.boxes | TypeSet{rule.pusher}, [&](Cell piece) {
        if (move.holds(piece, {rule.pusher}))
            move.tryStep(piece, rule.pusherEnters);
        else if (isPushed(rule, move, piece))
            move.tryStep(piece, rule.boxEnters);
    });
}

void decide(const Pull&, Move& move) {
    move.scan({playerCell}, [&](Cell player) {
        if (move.tryStep(player, Pull::enters) && move.holds(move.behind(player), {Pull::box}))
            move.step(move.behind(player));
    });
}

}  // namespace vorpla
