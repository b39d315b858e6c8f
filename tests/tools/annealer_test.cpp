/*
 * Runs the annealer on a sketch that cannot be solved, and checks that the draft can be solved in
 * exactly the wanted number of moves, takes the solver enough positions, and is made of the same
 * pieces as the sketch.
 */
#include "levels/annealer.h"

#include <gtest/gtest.h>

#include "levels/playing.h"
#include "levels/position_codec.h"
#include "levels/solver.h"

namespace vorpla {
namespace {

TEST(Annealer, MakesAPuzzleOfTheWantedLengthWithinTheOutline) {
    // Unsolvable as drawn: the box stands in a corner and the target is walled in.
    const Level sketch = parseLevel(R"(kind sokoban

-BBBBBBB-
BB2....BB
B...A...B
B..A3A..B
B...A...B
BB....1BB
-BBBBBBB-)",
                                    "sketch");
    constexpr std::size_t length = 18;

    const Draft draft = anneal(sketch, {.length = length});

    const Level& level = draft.level;
    EXPECT_EQ(draft.cost, 0);
    EXPECT_TRUE(isSolution(level, level.solution));
    const Search search = solve(level);
    EXPECT_EQ(search.solution.size(), length);
    EXPECT_GE(search.positions, 4 * length);
    // In the sketch the target alone is cut off, so one more open cell means that nothing is cut
    // off now.
    EXPECT_EQ(openCells(level).size(), openCells(sketch).size() + 1);

    const TypeSet outline{voidCell, 11};
    EXPECT_EQ(level.cellsWith(outline), sketch.cellsWith(outline));
    // Pieces and inner walls may move, but none may be added or lost.
    for (CellCode code : {1, 2, 3, 10})
        EXPECT_EQ(level.cellsWith({code}).size(), sketch.cellsWith({code}).size()) << code;
}

}  // namespace
}  // namespace vorpla
