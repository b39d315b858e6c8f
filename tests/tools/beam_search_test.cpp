/*
 * Compares a beam search of width 30 with the exact solver on small levels of several kinds: both
 * must agree on the number of moves and on whether there is a solution.
 */
#include "levels/beam_search.h"

#include <gtest/gtest.h>

#include "levels/playing.h"
#include "levels/solver.h"
#include "support/player.h"

namespace vorpla {
namespace {

TEST(BeamSearch, ANarrowBeamIsLedToAShortestSolutionOrFindsNone) {
    for (const Level& level : {
             levelOf("moveAll1Inplace", "11..... 1...... ....... ...A... ....... ...3.3. ....3.."),
             levelOf("sluggySokoban", "...... .5..4. ..32.. ...... ..1..."),
             levelOf("dotsnake", "2....2 .A..A. ..1... .A..A. 2....2"),
             levelOf("tramplekak", "1.22 ..2. .22."),
             levelOf("schaatsnew", "1..7 ..A. .A.2"),
             levelOf("sokoban", "2.1 ..3"),
         }) {
        SCOPED_TRACE(level.valueOf("kind"));
        const Search exact = solve(level);
        const Moves found = beamSearch(level, {.width = 30});
        EXPECT_EQ(found.size(), exact.solution.size());
        // The last level has its box in a corner, so there the beam has to come back without a
        // solution.
        EXPECT_EQ(isSolution(level, found), exact.outcome == Search::solved);
    }
}

}  // namespace
}  // namespace vorpla
