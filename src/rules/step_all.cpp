/*
 * Steps each mover whose cell ahead may be entered, leading ones first so that those behind can
 * follow.
 */
#include "rules/families.h"
#include "rules/move.h"

namespace vorpla {

void decide(const StepAll& rule, Move& move) {
    move.scan(rule.movers, [&](Cell mover) { move.tryStep(mover, rule.enters); });
}

}  // namespace vorpla
