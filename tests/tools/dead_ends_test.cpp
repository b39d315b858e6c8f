/*
 * Checks on shuffled sluggySokoban boards that the solver, given less room, still reaches the
 * answer it found without that limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "levels/solver.h"

namespace vorpla {
namespace {

Level shuffledBoard(std::string cells, std::mt19937& random) {
    constexpr std::size_t columns = 5;
    std::ranges::shuffle(cells, random);
    std::string text = "kind sluggySokoban\n\n";
    for (std::size_t i = 0; i < cells.size(); i += columns) text += cells.substr(i, columns) + '\n';
    return parseLevel(text, "shuffled");
}

TEST(DeadEnds, LetASearchFinishInLessRoomWithTheSameAnswer) {
    // The default seed gives the same numbers on each run, so a failing board can be made again.
    std::mt19937 random;
    int solvable = 0;
    for (int board = 0; board < 150; ++board) {
        // A spare box and spare targets may be cut off without harm. Void is open ground here.
        const Level level = shuffledBoard("12234455A-...............", random);
        const Search plain = solve(level);
        if (plain.positions < 1000) continue;

        // A search of 2000 positions has to be repeated within 1800, so one that cut nothing would
        // run out of room and the outcomes would differ.
        const Search pruned = solve(level, {.maxPositions = plain.positions * 9 / 10});

        ASSERT_EQ(pruned.outcome, plain.outcome) << "board " << board;
        EXPECT_EQ(pruned.solution, plain.solution) << "board " << board;
        if (plain.outcome == Search::solved) ++solvable;
    }
    // Keeps the test from passing when hardly any board had a solution to compare.
    EXPECT_GE(solvable, 10);
}

}  // namespace
}  // namespace vorpla
