/*
 * Checks the rules of each kind of level on tiny boards, written as rows of characters with a
 * space between rows. A Case is turned into a level, its moves are played through a Puzzle, and
 * the resulting grid and the outcome of the last move are compared with the expected ones. The
 * report tests look instead at the list of changes that the last move leaves behind, where order
 * and object numbers matter as much as content.
 */
#include <gmock/gmock.h>

#include "rules/puzzle.h"
#include "support/player.h"

namespace vorpla {
namespace {

using testing::ElementsAre;

// The result of one move; `moved` means that it succeeded but neither solved the level nor made
// the player fall.
enum Outcome { moved, blocked, fell, solved };

/// A board, moves, the types afterwards, and how the last move came out.
struct Case {
    const char* kind;
    const char* before;
    const char* moves;
    const char* after;
    Outcome outcome;
};

std::string rowsOf(const WorkGrid& grid) {
    std::string rows;
    for (Cell cell : grid.cells()) {
        // A space goes before each row but the first, so the text has the same form as `before`
        // and `after`.
        if (cell.row > 0 && cell.column == 0) rows += ' ';
        rows += characterOf(grid.typeAt(cell));
    }
    return rows;
}

Outcome outcomeOf(Puzzle& puzzle, Direction move) {
    if (!puzzle.move(move)) return blocked;
    // Solved is tested before the fall, so a move that does both counts as solved.
    if (puzzle.isSolved()) return solved;
    return puzzle.position.die ? fell : moved;
}

void check(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.kind) + " " + each.before + " " + each.moves);
        const Level level = levelOf(each.kind, each.before);
        Puzzle puzzle(level);
        Outcome outcome = moved;
        // Each move overwrites the outcome of the one before, so a blocked move in the middle of a
        // case shows only through the final grid.
        for (Direction move : movesOf(each.moves)) outcome = outcomeOf(puzzle, move);
        EXPECT_EQ(rowsOf(puzzle.grid()), each.after);
        EXPECT_EQ(outcome, each.outcome);
    }
}

/// The report of the last move.
Report reportOf(const char* kind, const char* rows, const char* moves) {
    const Level level = levelOf(kind, rows);
    Puzzle puzzle(level);
    for (Direction move : movesOf(moves)) puzzle.move(move);
    // The report is returned by value, because the puzzle it comes from ends here.
    return puzzle.report();
}

// The movers step together, but each line of them is stopped on its own: in "13. 1A3" the upper 1
// goes on while the wall A holds the lower one. Which mover belongs on which target depends on the
// kind: 1 on 3 and 2 on 4 for move2InPlace, either way round for move2IdemInPlace, and 1, 2, 3 on
// 4, 5, 6 for move3InPlace. With moveAll1Inplace every 1 has to stand on a 3, so "13 1." is not
// solved.
TEST(Kinds, StepAll) {
    check({
        {"moveAll1Inplace", "121.3", "R", ".1213", moved},
        {"moveAll1Inplace", "3.121", "L", "3121.", moved},
        {"moveAll1Inplace", "1 2 . 3", "D", ". 1 2 3", moved},
        {"moveAll1Inplace", "3 . 2 1", "U", "3 2 1 .", moved},
        {"moveAll1Inplace", "121A3", "R", "121A3", blocked},
        {"moveAll1Inplace", "3.1 2-9", "RR", "3.1 .29", blocked},
        {"moveAll1Inplace", "123", "R", ".12", moved},
        {"moveAll1Inplace", "13 1.", "R", ".1 .1", moved},
        {"moveAll1Inplace", "13. 1A3", "RR", "..1 1A3", moved},
        {"moveAll1Inplace", "13 13", "R", ".1 .1", solved},
        {"moveAll14Inplace", "13 45 2.", "R", ".1 .4 .2", solved},
        {"moveAll14Inplace", "15 43", "R", ".1 .4", moved},
        {"move2InPlace", "13 24", "R", ".1 .2", solved},
        {"move2InPlace", "14 23", "R", ".1 .2", moved},
        {"move2IdemInPlace", "14 23", "R", ".1 .2", solved},
        {"move3InPlace", "123 456", "D", "... 123", solved},
        {"move3InPlace", "123 546", "D", "... 123", moved},
        {"move4InPlace", "1234 5678", "D", ".... 1234", solved},
        {"move4InPlace", "1234 5687", "D", ".... 1234", moved},
        {"moveOneToTarget", "1.2A", "RR", "..1A", solved},
    });
}

// Plain sokoban pushes one box and may push it onto a void; moveOneToTargetSokoban pushes a whole
// row but stops at a void. In sokobanspecific the player is 5, and box 1 belongs on 3 and box 2 on
// 4, so boxes on each other's targets do not solve the level.
TEST(Kinds, Push) {
    check({
        {"sokoban", "12.3", "RR", "..12", solved},
        {"sokoban", "122.3", "R", "122.3", blocked},
        {"sokoban", "312A", "R", "312A", blocked},
        {"sokoban", "13.2.", "RR", "..12.", moved},
        {"sokoban", "312-", "R", "3.12", moved},
        {"moveOneToTargetSokoban", "122.2.3", "R", ".1222.3", moved},
        {"moveOneToTargetSokoban", "3122-", "R", "3122-", blocked},
        {"moveOneToTargetSokoban", "1 2 3 .", "D", ". 1 2 .", moved},
        {"moveOneToTargetSokoban", "1 2 3 .", "DD", ". . 1 2", solved},
        {"multipush", "112. 13.. 1...", "R", ".112 13.. .1..", moved},
        {"multipush", "123", "R", ".12", solved},
        {"sokobanspecific", "51.3 2... 4...", "DURR", "..51 .... 2...", solved},
        {"sokobanspecific", "514 2.. 3..", "DUR", ".51 ... 2..", moved},
        {"sokobanspecific", "512.34", "R", "512.34", blocked},
    });
}

// A target that the player has crossed shows as floor afterwards but still counts: in "213." the 2
// is drawn along behind the player, ends where the 3 was, and the level is solved. In
// coverTargetsNoPass the player cannot step onto an open 3, yet may follow a 2 over one, as in
// "123.3".
TEST(Kinds, Cover) {
    check({
        {"coverTargets", "12233", "R", ".1223", moved},
        {"coverTargets", "33221", "LL", "221..", solved},
        {"coverTargets", "13.2", "RR", "..12", moved},
        {"coverTargetsNoPass", "132", "R", "132", blocked},
        {"coverTargetsNoPass", "123.3", "RR", "..123", moved},
        {"coverTargetsNoMulti", "12233", "R", "12233", blocked},
        {"coverTargetsNoMulti", "123", "R", ".12", solved},
        {"coverTargetsMagnet", "12.3", "R", "12.3", blocked},
        {"coverTargetsMagnet", "21A3", "R", "21A3", blocked},
        {"coverTargetsMagnet", "221.3 ..2..", "R", "2.213 ..2..", moved},
        {"coverTargetsMagnet", "1.23", "R", ".123", moved},
        {"coverTargetsMagnet", "213.", "RR", "..21", solved},
    });
}

// Here one 1 on a target is enough for moveAll1Inplace. For coverTargets a single covered target
// is not enough, while three are, even with a fourth still open.
TEST(Kinds, TheEarlyEditionJudgesTwoKindsItsOwnWay) {
    check({
        {"moveAll1Inplace\nedition early", "13 1.", "R", ".1 .1", solved},
        {"coverTargets\nedition early", "123", "R", ".12", moved},
        {"coverTargets\nedition early", "12223333", "RRR", "...12223", solved},
    });
}

// The grid keeps the 1 at its start, so only the field shows where the player went. In trample,
// stepping on a 2 makes it 3, stepping on a 3 makes it 2 again, and stepping off onto floor resets
// the field. In tramplekak a 3 stays a 3 and crossing floor resets nothing.
TEST(Kinds, Trample) {
    check({
        {"trample", "1.222 2....", "RRRR", "1.333 2....", moved},
        {"trample", "1.222 2....", "RRRRR", "1.333 2....", blocked},
        {"trample", "1.222 2....", "RRRRL", "1.232 2....", moved},
        {"trample", "1.222 2....", "RRRRD", "1.222 2....", moved},
        {"trample", "122", "RR", "122", moved},
        {"tramplekak", "12 .2 .2", "DRULD", "13 .3 .2", moved},
        {"tramplekak", "12 .2 .2", "DRULDR", "13 .3 .2", moved},
        {"tramplekak", "12 .2 .2", "DRULDRD", "13 .3 .3", solved},
    });
}

// The cells left behind turn into a trail that stops both walker and boxes: in the "RDDLU" case
// the last move would push the 2 onto the 8 at the start. Each box has its own target, as 2 on 4
// and 3 on 5 in sluggySokoban. In sluggySokoban4 the 8 is itself a target, so the trail is written
// A.
TEST(Kinds, TrailWalker) {
    check({
        {"dotsnake", "12.2", "RL", "31.2", blocked},
        {"dotsnake", "12.2", "RRR", "3331", solved},
        {"dotsnake", "21-", "R", "21-", blocked},
        {"sluggySokoban1", "12.4", "R", "8124", moved},
        {"sluggySokoban1", "12.4", "RR", "8812", solved},
        {"sluggySokoban1", "1... 2.A4 ....", "RDDLU", "88.. 28A4 18..", blocked},
        {"sluggySokoban", "123.45", "R", "123.45", blocked},
        {"sluggySokoban", "124 .3. .5.", "RD", "882 .1. .3.", solved},
        {"sluggySokoban", "125 .3. .4.", "RD", "882 .1. .3.", moved},
        {"sluggySokoban3", "125. .347 .6..", "RDR", "882. .814 .3..", solved},
        {"sluggySokoban4", "1589", "RR", "AA15", moved},
        {"sluggySokoban4", "126.. .348. .75.. ..9..", "RDRD", "AA2.. .AA4. .31.. ..5..", solved},
    });
}

// A skater slides until something stops it. Crossing a 7 does no harm, but stopping on one is a
// fall unless the move solves the level, as in "127". The trail of schaatsVol is as solid as a
// wall; schaatsVol2 needs only the 2s covered, so floor may be left over.
TEST(Kinds, Skating) {
    check({
        {"schaatsnew", "1.2.A2", "R", "..31A2", moved},
        {"schaatsnew", "1.2.A2", "RR", "..31A2", blocked},
        {"schaatsnew2", "172A2", "RL", "17.A2", moved},
        {"schaatsnew3", "21.7", "R", "2..1", fell},
        {"schaats", "127", "R", ".31", solved},
        {"schaatsVol", "1..A ...A", "RL", "AA1A ...A", blocked},
        {"schaatsVol", "1..A ...A", "RDL", "AAAA 1AAA", solved},
        {"schaatsVol2", "122 ..2", "R", "AA1 ..2", moved},
        {"schaatsVol2", "122 ..2", "RD", "AAA ..1", solved},
    });
}

// Segments are lettered from B behind the head, and a B or C in `before` is a wall, so "BCB1C" has
// one of each at either side. The tail blocks too, although it would move away in the same step,
// as "RRDLU" shows.
TEST(Kinds, Snake) {
    check({
        {"snake", "1.2", "R", ".12", moved},
        {"snake", "12.2", "RL", "B1.2", blocked},
        {"snake", "122 ..2 2..", "RRDL", ".DC .1B 2..", moved},
        {"snake", "122 ..2 2..", "RRDLU", ".DC .1B 2..", blocked},
        {"snake", "B122C", "RR", "BCB1C", solved},
        {"snake", "213", "R", "213", blocked},
    });
}

// Numbers start at 1 and skip floor: the right wall is 1, the box 2, the player 3. The box moves
// in front and is therefore listed before the player.
TEST(Report, NumbersObjectsFromTheRightAndListsTheLeadingMoverFirst) {
    EXPECT_THAT(
        reportOf("sokoban", "A12.A ..3..", "R"),
        ElementsAre(Change{Slid{2, RICHTING_RECHTS, 1}}, Change{Slid{3, RICHTING_RECHTS, 1}}));
}

// The four objects at the start take numbers 1 to 4, so the marks made on the way get 5 and 6.
TEST(Report, ASkaterMarksItsWayIsRaisedAndFalls) {
    EXPECT_THAT(
        reportOf("schaats", "1227", "R"),
        ElementsAre(Change{Made{5, 3, {0, 1}}}, Change{Made{6, 3, {0, 2}}},
                    Change{Slid{4, RICHTING_RECHTS, 3}}, Change{Raised{4}}, Change{Fell{4}}));
}

// The L takes the player from the field back to the floor, which resets the cell just left from 3
// to 2.
TEST(Report, ATrampledCellIsRetypedUnderThePlayer) {
    EXPECT_THAT(reportOf("trample", "1.22", "RRL"),
                ElementsAre(Change{Slid{3, RICHTING_LINKS, 1}}, Change{Retyped{2, 2, {0, 2}}},
                            Change{Raised{3}}));
}

// The first move eats apple 1 and makes segment 4. The second eats apple 3, the head goes down,
// segment 4 moves right into the head's old cell, and segment 5, of type 12 or C, appears where
// the tail was.
TEST(Report, EachSegmentOfAGrowingSnakeSlidesItsOwnWay) {
    EXPECT_THAT(reportOf("snake", "12 .2", "RD"),
                ElementsAre(Change{TakenOff{3}}, Change{Slid{2, RICHTING_OMLAAG, 1}},
                            Change{Slid{4, RICHTING_RECHTS, 1}}, Change{Made{5, 12, {0, 0}}}));
}

}  // namespace
}  // namespace vorpla
