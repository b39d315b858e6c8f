/*
 * Compares the built-in levels of both editions with the plans they were designed to, so that a
 * slip in a level's grid, kind or solution shows up. The tables hold one Plan per level in level
 * order, and the helpers reduce a Level to the same text and numbers as its plan. Solutions are
 * replayed through a Puzzle, both to prove that they solve the level and to see where pieces stop
 * on the way. The later tests pin down single levels whose layout matters to the player.
 */
#include "rules/built_in_levels.h"

#include <gmock/gmock.h>

#include <set>

#include "board/layout.h"
#include "levels/playing.h"
#include "levels/position_codec.h"
#include "rules/puzzle.h"

namespace vorpla {
namespace {

/// What a level was designed to be. Codes are written as in the level files.
struct Plan {
    // Compared with the name of the level's kind.
    const char* kind;
    int rows;
    int columns;
    // The length of the stored solution, compared for the game edition only.
    std::size_t moves;
    /// The codes 0 to 9 that reach the edge of the grid, or a void cell.
    const char* exposed;
    // Each code with its number of cells, in rising order of code, without the codes that do not
    // occur. The numbers add up to rows * columns: for level 4 that is 61 + 1 + 1 + 1 = 64 = 8 *
    // 8.
    const char* counts;
};

// clang-format off
const std::array<Plan, endlvl> gamePlans{{
    {"moveOneToTargetSokoban", 17, 10, 16, "", "-:54 .:22 1:1 2:2 3:1 A:14 B:46 C:30"},
    {"move2InPlace", 19, 11, 10, "", "-:65 .:25 1:1 2:1 3:1 4:1 A:37 B:27 C:44 D:7"},
    {"sokoban", 21, 11, 25, "", ".:26 1:1 2:1 3:1 A:158 B:32 C:12"},
    {"sluggySokoban1", 8, 8, 10, ".", ".:61 1:1 2:1 4:1"},
    {"moveAll14Inplace", 21, 9, 13, "", ".:27 1:1 3:1 4:1 5:1 A:40 B:53 C:54 D:11"},
    {"schaatsnew", 11, 9, 20, "", ".:34 1:1 2:24 A:33 B:7"},
    {"coverTargets", 15, 11, 26, "", "-:53 .:26 1:1 2:3 3:3 A:11 B:34 C:27 D:7"},
    {"move2IdemInPlace", 9, 9, 12, "", ".:24 1:1 2:1 3:1 4:1 A:43 B:10"},
    {"tramplekak", 21, 11, 35, "", "-:77 .:50 1:1 2:30 A:21 B:24 C:28"},
    {"moveAll1Inplace", 9, 7, 21, ".13", ".:40 1:4 3:4 A:15"},
    {"snake", 8, 11, 31, "", ".:35 1:1 2:8 X:44"},
    {"moveAll1Inplace", 8, 10, 17, "", "-:41 .:7 1:1 2:2 3:1 A:20 B:8"},
    {"coverTargetsNoPass", 9, 9, 39, "3", "-:40 .:20 1:1 2:2 3:2 A:16"},
    {"dotsnake", 10, 11, 44, "", ".:35 1:1 2:11 A:63"},
    {"moveAll14Inplace", 7, 7, 14, ".", ".:44 1:1 3:1 4:1 5:1 A:1"},
    {"coverTargets", 9, 9, 57, "", ".:18 1:1 2:2 3:2 A:49 D:9"},
    {"sluggySokoban", 8, 6, 20, ".1", ".:43 1:1 2:1 3:1 4:1 5:1"},
    {"moveAll1Inplace", 7, 7, 20, ".13", ".:30 1:9 3:9 A:1"},
    {"moveAll14Inplace", 17, 8, 28, "", ".:23 1:1 2:2 3:1 4:1 5:1 A:28 B:22 C:47 D:10"},
    {"snake", 21, 12, 73, "", ".:50 1:1 2:8 X:94 Y:37 Z:62"},
    {"sokobanspecific", 19, 8, 37, "", ".:13 1:1 2:1 3:1 4:1 5:1 A:125 B:9"},
    {"moveAll1Inplace", 19, 9, 20, "", ".:28 1:2 2:2 3:2 A:37 B:52 C:39 D:9"},
    {"multipush", 8, 9, 22, "", "-:19 .:26 1:3 2:1 3:1 A:22"},
    {"schaatsnew2", 13, 11, 10, "7", ".:81 1:1 2:6 7:44 A:11"},
    {"moveAll1Inplace", 8, 10, 22, "", "-:41 .:6 1:1 2:3 3:1 A:21 B:7"},
    {"move3InPlace", 15, 7, 16, ".46", ".:28 1:1 2:1 3:1 4:1 5:1 6:1 A:29 B:28 C:14"},
    {"coverTargetsNoMulti", 19, 9, 61, "", ".:18 1:1 2:2 3:2 A:95 B:21 C:22 D:10"},
    {"dotsnake", 8, 8, 31, "", "1:1 2:31 A:32"},
    {"moveAll1Inplace", 21, 7, 12, "", "-:31 .:23 1:3 2:1 3:3 A:32 B:24 C:21 D:9"},
    {"sluggySokoban", 8, 8, 39, ".", ".:59 1:1 2:1 3:1 4:1 5:1"},
    {"moveAll1Inplace", 9, 7, 18, "", ".:22 1:3 2:1 3:3 A:34"},
    {"sokobanspecific", 16, 8, 26, "", ".:11 1:1 2:1 3:1 4:1 5:1 A:101 B:11"},
    {"moveAll1Inplace", 17, 9, 13, "", "-:32 .:23 1:2 2:2 3:2 A:33 B:27 C:23 D:9"},
    {"schaatsnew3", 13, 11, 12, "7", ".:81 1:1 2:7 7:44 A:10"},
    {"moveAll1Inplace", 8, 9, 36, "", "-:16 .:11 1:1 2:6 3:1 A:28 B:9"},
    {"schaatsVol", 9, 9, 21, "", ".:39 1:1 A:41"},
    {"moveAll1Inplace", 21, 7, 15, "", "-:31 .:28 1:2 2:1 3:2 A:29 B:24 C:21 D:9"},
    {"tramplekak", 20, 11, 35, "", "-:78 .:42 1:1 2:29 A:42 B:9 C:19"},
    {"moveAll1Inplace", 9, 9, 17, "", "-:18 .:26 1:2 2:2 3:2 A:24 B:7"},
    {"sluggySokoban3", 5, 6, 15, ".567", ".:23 1:1 2:1 3:1 4:1 5:1 6:1 7:1"},
    {"move4InPlace", 9, 7, 21, "", ".:21 1:1 2:1 3:1 4:1 5:1 6:1 7:1 8:1 A:27 B:7"},
    {"moveAll1Inplace", 11, 11, 61, ".13", ".:100 1:10 3:10 A:1"},
    {"moveAll1Inplace", 21, 7, 22, "", "-:31 .:21 1:2 2:2 3:2 A:35 B:24 C:21 D:9"},
    {"schaatsVol2", 9, 9, 15, "", "1:1 2:38 A:42"},
    {"moveAll1Inplace", 8, 9, 19, "", ".:21 1:2 2:1 3:2 A:38 B:8"},
    {"moveAll1Inplace", 9, 9, 20, "", "-:43 .:6 1:2 2:4 3:2 A:19 B:5"},
    {"moveAll1Inplace", 21, 7, 20, "", "-:31 .:20 1:2 2:3 3:2 A:35 B:24 C:21 D:9"},
    {"multipush", 6, 8, 22, "", "-:12 .:7 1:3 2:1 3:1 A:24"},
    {"moveAll1Inplace", 7, 9, 14, "", "-:22 .:9 1:2 2:4 3:2 A:17 B:7"},
    {"sluggySokoban4", 10, 10, 63, ".1", ".:91 1:1 2:1 3:1 4:1 5:1 6:1 7:1 8:1 9:1"},
}};

// The moves and exposed columns are not compared for this edition; its test works out for itself
// which levels are open at the sides.
const std::array<Plan, earlyLevelCount> earlyPlans{{
    {"moveOneToTarget", 17, 12, 0, "", "-:94 .:38 1:1 2:1 A:12 B:40 C:18"},
    {"move2InPlace", 13, 13, 0, "", "-:51 .:35 1:1 2:1 3:1 4:1 A:46 B:15 C:18"},
    {"sokoban", 7, 11, 0, "", ".:30 1:1 2:1 3:1 A:44"},
    {"moveOneToTargetSokoban", 15, 11, 0, "", ".:24 1:1 2:5 3:1 A:46 B:44 C:44"},
    {"coverTargets", 14, 11, 0, "", "-:44 .:33 1:1 2:3 3:3 A:36 B:18 C:16"},
    {"moveAll1Inplace", 18, 10, 0, "", "-:77 .:32 1:1 2:2 3:1 A:12 B:36 C:19"},
    {"coverTargetsMagnet", 8, 9, 0, "", ".:35 1:1 2:3 3:3 A:30"},
    {"move2IdemInPlace", 17, 9, 0, "", "-:39 .:24 1:1 2:1 3:1 4:1 A:43 B:20 C:23"},
    {"coverTargetsMagnet", 7, 11, 0, "", ".:35 1:1 2:2 3:2 A:37"},
    {"moveAll1Inplace", 17, 7, 0, "", "-:33 .:28 1:1 2:4 3:1 A:15 B:24 C:13"},
    {"trample", 16, 13, 0, "", "-:50 .:46 1:1 2:25 A:47 B:19 C:20"},
}};
// clang-format on

std::string countsOf(const Level& level) {
    // The map sorts by code, which puts the void cell, code -1, first and the letters after the
    // digits. The plans must list their counts in that order, as whole strings are compared.
    std::map<CellCode, int> counts;
    for (Cell cell : level.codes.cells()) ++counts[level.codes[cell]];
    std::string text;
    for (const auto& [code, count] : counts)
        text += (text.empty() ? "" : " ") + (characterOf(code) + (":" + std::to_string(count)));
    return text;
}

int voidsBeside(const Level& level, Cell cell) {
    return static_cast<int>(std::ranges::count_if(allDirections, [&](Direction direction) {
        const Cell next = cell.toward(direction);
        // The bounds test must come first, as the neighbour of an edge cell may lie outside the
        // grid. Such a neighbour does not count as void.
        return level.codes.contains(next) && level.codes[next] == voidCell;
    }));
}

std::string exposedCodes(const Level& level) {
    // The set keeps each character once and in character order, so '.' comes before the digits, as
    // in the plan ".13".
    std::set<char> codes;
    for (Cell cell : level.cellsWith(playCodes)) {
        const auto isOutside = [&](Direction way) {
            return !level.codes.contains(cell.toward(way));
        };
        if (std::ranges::any_of(allDirections, isOutside) || voidsBeside(level, cell) > 0)
            codes.insert(characterOf(level.codes[cell]));
    }
    return {codes.begin(), codes.end()};
}

/// The top left and the bottom right cell of the box round these codes.
std::pair<Cell, Cell> boxRound(const Level& level, TypeSet codes) {
    // This relies on cellsWith going row by row: the first and last cells then give the top and
    // bottom rows, while the columns need a search. At least one cell must have one of the codes,
    // or front and back have nothing to return.
    const std::vector<Cell> cells = level.cellsWith(codes);
    const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::column);
    return {{cells.front().row, left.column}, {cells.back().row, right.column}};
}

void checkAgainst(const Plan& plan, const Level& level) {
    EXPECT_EQ(level.kind->name, plan.kind);
    EXPECT_EQ(level.codes.rows(), plan.rows);
    EXPECT_EQ(level.codes.columns(), plan.columns);
    EXPECT_EQ(countsOf(level), plan.counts);
    EXPECT_TRUE(isSolution(level, level.solution));
    EXPECT_THAT(openCells(level), testing::IsSupersetOf(level.cellsWith(playCodes)));

    // On a screen of 1080 x 1920, the buttons take 150 pixels from the top and the bottom.
    const Layout layout = initDimensies(1080, plan.rows, plan.columns);
    // Cell centres are measured from the middle of the screen, so a cell's outer edge may lie at
    // most 960 - 150 = 810 pixels above or below it.
    for (Cell cell : level.cellsWith(playCodes))
        EXPECT_LE(std::abs(layout.centreOf(cell).y) + layout.lvlspritesizetotaal / 2.0, 960 - 150);
}

/// Where the solution's moves end, for the pieces of one type.
std::vector<Cell> stopsOf(const Level& level, CellType type) {
    std::vector<Cell> stops;
    Puzzle puzzle(level);
    // The grid is searched after every move, so a type with a single piece gives one entry per
    // move, at the index of that move. The starting cell is not recorded.
    for (Direction move : level.solution) {
        puzzle.move(move);
        for (Cell cell : level.codes.cells())
            if (puzzle.grid().typeAt(cell) == type) stops.push_back(cell);
    }
    return stops;
}

Level gameLevel(int number) {
    return builtInLevel(Edition::game, number);
}

TEST(BuiltInLevels, TheGameFollowsItsPlans) {
    for (int number = 1; const Plan& plan : gamePlans) {
        SCOPED_TRACE(number);
        // Levels count from 1 and the table from 0, so the number runs beside the loop. It goes up
        // only after the trace above has taken it.
        const Level level = gameLevel(number++);
        checkAgainst(plan, level);
        EXPECT_EQ(level.solution.size(), plan.moves);
        EXPECT_EQ(exposedCodes(level), plan.exposed);
    }
}

TEST(BuiltInLevels, TheEarlyEditionFollowsItsPlans) {
    for (int number = 1; const Plan& plan : earlyPlans) {
        SCOPED_TRACE(number);
        const Level level = builtInLevel(Edition::early, number);
        checkAgainst(plan, level);
        // In these three levels the floor reaches both the left and the right edge of the grid; in
        // the others no play cell may touch an edge.
        const bool isOpenSided = number == 4 || number == 9 || number == 10;
        const auto [first, last] = boxRound(level, {floorCell});
        EXPECT_EQ(first.column == 0 && last.column == plan.columns - 1, isOpenSided);
        EXPECT_EQ(exposedCodes(level).empty(), !isOpenSided);
        EXPECT_TRUE(first.row > 0 && last.row < plan.rows - 1);
        // With no void beside a play cell, whatever exposedCodes finds here must come from the
        // edge of the grid.
        for (Cell cell : level.cellsWith(playCodes)) EXPECT_EQ(voidsBeside(level, cell), 0);
        ++number;
    }
}

TEST(BuiltInLevels, TheFirstLevelLeadsThePlayerPastTheEndOfTheSwipeHint) {
    const Level level = gameLevel(1);
    // The player must come from row 9, column 1 to row 7, column 2 within six moves.
    EXPECT_EQ((level.codes[{9, 1}]), playerCell);
    std::vector<Cell> firstStops = stopsOf(level, playerCell);
    // The solution has 16 moves and the level one player, so this cuts the list; a shorter list
    // would be padded with default cells instead.
    firstStops.resize(6);
    EXPECT_THAT(firstStops, testing::Contains(Cell{7, 2}));
}

TEST(BuiltInLevels, FieldsLieWhereTheyWerePlanned) {
    using Box = std::pair<Cell, Cell>;
    EXPECT_EQ(boxRound(gameLevel(9), playCodes), (Box{{6, 1}, {14, 9}}));
    EXPECT_EQ(boxRound(gameLevel(38), playCodes), (Box{{6, 1}, {13, 9}}));
    EXPECT_EQ(boxRound(gameLevel(11), playCodes), (Box{{1, 1}, {6, 9}}));
    EXPECT_EQ(boxRound(gameLevel(20), playCodes), (Box{{6, 1}, {14, 10}}));
    // These grids have odd sides, so halving gives the exact middle, 7 / 2 = 3 or 11 / 2 = 5,
    // where the only wall of the level stands.
    for (int number : {15, 18, 42}) {
        const Grid<CellCode> codes = gameLevel(number).codes;
        EXPECT_EQ((codes[{codes.rows() / 2, codes.columns() / 2}]), firstWall) << number;
    }
    const auto inRing = [](Cell cell) { return cell.row >= 5 && cell.row <= 15; };
    // The first 20 is the level, the second the code written as X. Rows 5 to 15 hold 11 * 12 = 132
    // cells, and taking off the 59 play cells leaves 73, so everything else in those rows must be
    // X.
    EXPECT_EQ(std::ranges::count_if(gameLevel(20).cellsWith({20}), inRing), 73);
    const Level diamond = gameLevel(13);
    for (Cell target : diamond.cellsWith({3})) EXPECT_EQ(voidsBeside(diamond, target), 2);
}

TEST(BuiltInLevels, ATramplerStartsClearOfItsField) {
    // The four neighbours are read without a bounds test, which works because both fields keep at
    // least one cell away from every edge, as the boxes in the test above show.
    for (const Level& level : {gameLevel(9), gameLevel(38)})
        for (Direction way : allDirections)
            EXPECT_NE(level.codes[level.cellsWith({playerCell})[0].toward(way)], Trample::fresh);
}

TEST(BuiltInLevels, NoHintEndsASlideOnAHole) {
    // Stops are looked up in the level's starting codes, so a hole counts even if play has changed
    // the grid since. Sliding across a hole is no stop and is allowed.
    for (const Level& level : {gameLevel(24), gameLevel(34)})
        for (Cell stop : stopsOf(level, playerCell))
            EXPECT_NE(level.codes[stop], SkateCollect::hole);
}

TEST(BuiltInLevels, Level16PushesTwoBoxesFourTimes) {
    const Level level = gameLevel(16);
    Puzzle puzzle(level);
    const auto pushesTwo = [&](Direction move) {
        // A move that pushes two boxes reports three changes, one for the player and one for each
        // box. The report belongs to the last move, so it is read only once that move has
        // succeeded.
        return puzzle.move(move) && puzzle.report().size() == 3;
    };
    // The predicate also plays the move, so every move has to pass through it, in order, whether
    // it counts or not.
    EXPECT_EQ(std::ranges::count_if(level.solution, pushesTwo), 4);
}

}  // namespace
}  // namespace vorpla
