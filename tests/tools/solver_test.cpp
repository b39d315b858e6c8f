/*
 * Holds the solver to a second, much simpler search that plays on Puzzle itself, and pins down how
 * outcomes, traces and whole solutions are judged. The levels have to be tiny, as that second
 * search branches up to four ways on each move.
 */
#include "levels/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "levels/playing.h"
#include "rules/puzzle.h"
#include "support/player.h"

namespace vorpla {
namespace {

/// Tries every line of play, without the solver's packing of positions.
bool canSolveWithin(const Puzzle& from, std::size_t moves) {
    // With no moves left the answer is false, even for a puzzle that starts out solved.
    return moves > 0 && std::ranges::any_of(allDirections, [&](Direction move) {
               Puzzle next = from;
               if (!next.move(move)) return false;
               // A win counts before `die` is looked at; otherwise a position with `die` set is
               // not played any further.
               return next.isSolved() || (!next.position.die && canSolveWithin(next, moves - 1));
           });
}

TEST(Solver, FindsAShortestSolutionInEveryFamily) {
    for (const Level& level : {
             levelOf("moveAll14Inplace", "1.2. .A4. 5..3"),
             levelOf("sokoban", "1... .2A. ...3"),
             levelOf("multipush", "1.1. .2.. A..3"),
             levelOf("coverTargetsNoPass", "1.... .23.3 ..2.. ....."),
             levelOf("coverTargetsMagnet", "2... ..3. 1..."),
             levelOf("tramplekak", "1.22 ..2. .22."),
             levelOf("dotsnake", "2.1. .A.2 ..2."),
             levelOf("sluggySokoban1", "1... .2.. ...4"),
             levelOf("schaatsnew", "1..2A. 7.A... .2...7"),
             levelOf("schaatsVol", "1... .... ...."),
             levelOf("snake", "2.12 .A.2 2..."),
         }) {
        SCOPED_TRACE(level.valueOf("kind"));
        const Search search = solve(level);
        // Stops here on failure, as an empty solution would make `size() - 1` below wrap around to
        // a huge number of moves.
        ASSERT_EQ(search.outcome, Search::solved);
        EXPECT_TRUE(isSolution(level, search.solution));
        EXPECT_FALSE(canSolveWithin(Puzzle(level), search.solution.size() - 1));
    }
}

TEST(Solver, TellsNoSolutionFromGivingUp) {
    const Level cornered = levelOf("sokoban", "2... .1.. ...3");
    const Search whole = solve(cornered);
    EXPECT_EQ(whole.outcome, Search::unsolvable);
    // The box cannot leave its corner, so the positions are the places of the player: 12 cells
    // less the one of the box.
    EXPECT_EQ(whole.positions, 11);
    EXPECT_EQ(solve(cornered, {.maxPositions = 5}).outcome, Search::gaveUp);
}

TEST(Trace, PrintsEachOutcomeAndStopsAtAFallOrAWin) {
    // D is blocked by the A below, R runs on to the 7 and falls, and L is not played any more.
    EXPECT_EQ(trace(levelOf("schaats", "21.7 -AAA"), movesOf("DRL")),
              "blocked 2 1 0 7 -1 10 10 10\nfell 2 0 0 1 -1 10 10 10\n");
    EXPECT_EQ(trace(levelOf("schaats", ".127"), movesOf("LRL")), "moved 1 0 2 7\nsolved 0 0 3 1\n");
}

TEST(Playing, ASolutionWinsOnItsLastMoveAndNeverStalls) {
    const Level level = levelOf("sokoban", "12.3.");
    EXPECT_TRUE(isSolution(level, movesOf("RR")));
    // In turn: no move at all, one too few, a first move into the edge, and a move after the win.
    for (const char* wrong : {"", "R", "LRR", "RRL"})
        EXPECT_FALSE(isSolution(level, movesOf(wrong))) << wrong;
}

}  // namespace
}  // namespace vorpla
