/*
 * Checks the board without the screens around it: its layout, drawing, moves, undo and success
 * display, and then how pointer movements become swipes. Table puts one level on a stage and plays
 * moves by filling the board's queue and calling moveLevel once a frame. SwipeTest has no board:
 * its input writes to a queue of its own, which the tests empty as they go.
 */
#include "board/board.h"

#include <gmock/gmock.h>

#include "board/swipe_input.h"
#include "rules/built_in_levels.h"
#include "support/player.h"

namespace vorpla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A board by itself.
struct Table : Player {
    explicit Table(Level level, Extent screen = {1080, 1920})
        : Player(screen), board(stage, library(), std::move(level)) {}
    // The keys begin with the kind of level and may go on with further lines; the pictures are
    // added after them, so that the tests can name pieces by these symbols.
    Table(const std::string& keys, const char* rows, Extent screen = {1080, 1920})
        : Table(levelOf(keys + "\npictures 1 spr_kok 2 spr_pizza 3 spr_bord 4 spr_ei 5 spr_cat "
                               "7 spr_gat 10 spr_stoel",
                        rows),
                screen) {}

    // Replaces whatever was queued. Blocked moves need fewer frames than the others, so the last
    // calls may find nothing left to do.
    void run(const Moves& moves) {
        board.swipeArray.assign(moves.begin(), moves.end());
        for (std::size_t frame = 0; frame < framesPerMove * moves.size(); ++frame)
            board.moveLevel();
    }

    /// The pictures from the bottom to the top.
    std::string stacking() const {
        std::string symbols;
        // Boxes such as the background and the dots are skipped. The first four characters,
        // `spr_`, are cut off, so `spr_kok` gives `kok`.
        for (const Drawing& drawing : flatten(stage))
            if (const auto* picture = std::get_if<Picture>(&drawing.content))
                symbols += picture->symbol.substr(4) + " ";
        return symbols;
    }

    Board board;
};

TEST(Layout, SpansTheWidthAndCentresTheHeight) {
    const auto numbers = [](const Layout& layout) {
        return std::array{layout.lvlspritesizetotaal, layout.lvltussenruimte, layout.lvlspritesize,
                          layout.lvlstartx, layout.lvlstarty};
    };
    // Eleven columns in 1080 give cells of 98, and a gap of 6 on both sides leaves 86. The first
    // column is centred at -540 + 49 = -491, counted from half the screen, but the first row at
    // -21 * 98 / 2 + 49 = -980, from the height of the grid. An odd width therefore shifts x
    // alone: -540.5 + 67.5 = -473.
    EXPECT_THAT(numbers(initDimensies(1080, 21, 11)), ElementsAre(98, 6, 86, -491, -980));
    EXPECT_THAT(numbers(initDimensies(1080, 8, 8)), ElementsAre(135, 8, 119, -472, -472));
    EXPECT_THAT(numbers(initDimensies(1081, 8, 8)), ElementsAre(135, 8, 119, -473, -472));
}

TEST(Board, DotsTheFloorAndCodesUpToEight) {
    // Four cells of 270 have their centres at 135, 405, 675 and 945. The first two get a dot; `A`
    // is code 10 and gets none, so the pictures follow at once.
    const Table table("sluggySokoban4\ndots #123456\nbackground #654321", "1.A-");
    const DrawList drawn = flatten(table.stage);
    EXPECT_EQ(drawn[0], (Drawing{Box{{0x65, 0x43, 0x21}}, {{540, 960}, {1080, 1920}}}));
    EXPECT_EQ(drawn[1], (Drawing{Box{{0x12, 0x34, 0x56}}, {{135, 960}, {32, 32}}}));
    EXPECT_EQ(drawn[2], (Drawing{Box{{0x12, 0x34, 0x56}}, {{405, 960}, {32, 32}}}));
    EXPECT_TRUE(std::holds_alternative<Picture>(drawn[3].content));
}

TEST(Board, AMoveEasesOutOverFourFramesAndABlockedOneTakesOne) {
    Table table("sokoban", "1...23", {960, 1920});
    // The left swipe is blocked and uses up the first frame. The right one covers a cell of 160 in
    // steps of 70, 50, 30 and 10, and moveLevel returns true in its last frame, the fifth. The
    // sixth already belongs to the next move.
    table.board.swipeArray = {RICHTING_LINKS, RICHTING_RECHTS, RICHTING_RECHTS};
    std::vector<double> way;
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(table.board.moveLevel(), frame == 4);
        way.push_back(table.pictures("spr_kok")[0].centre.x);
    }
    EXPECT_THAT(way, ElementsAre(80, 150, 200, 230, 240, 310));
}

TEST(Board, StacksPicturesByKindAndByWhatMovesDid) {
    // Each case gives the kind, the rows, the moves and the pictures expected from the bottom to
    // the top. The two rows of `schaatsnew` differ by a last floor cell only and must stack alike.
    const std::vector<std::array<const char*, 4>> cases{
        {"sokobanspecific", "A43215", "", "bord ei stoel kok pizza cat "},
        {"sluggySokoban1", "412..", "R", "ei pizza kok blank "},
        {"schaatsnew", "21.2.", "R", "pizza pizza black2 kok "},
        {"schaatsnew", "21.2", "R", "pizza pizza black2 kok "},
        {"schaatsVol2", "2122", "R", "pizza pizza pizza black6 black6 kok "},
        {"tramplekak", "2.1.2.", "RRRLLLL", "pizza kakje kok "},
        {"snake", "212", "R", "kok pizza snakelijf "},
    };
    for (const auto& [kind, rows, moves, stacking] : cases) {
        Table table(kind, rows);
        table.run(movesOf(moves));
        EXPECT_EQ(table.stacking(), stacking) << kind;
    }
}

TEST(Board, UndoShowsWhatOneMoveLessWouldInEveryLevel) {
    for (int lvl = 1; lvl <= endlvl; ++lvl) {
        const Level level = builtInLevel(Edition::game, lvl);
        Table table(level);
        const DrawList start = flatten(table.stage);
        // Leaves out the last two moves. The last one would win the level, so the one before it is
        // played and undone instead. Each solution must therefore have at least two moves.
        table.run({level.solution.begin(), level.solution.end() - 2});
        const DrawList before = flatten(table.stage);
        const WorkGrid grid = table.board.grid();
        table.run({level.solution.end()[-2]});

        table.board.undo();
        // Comparing both the drawing and the grid catches an undo that puts back one but not the
        // other.
        EXPECT_TRUE(flatten(table.stage) == before && table.board.grid() == grid) << lvl;
        table.board.retry();
        EXPECT_TRUE(flatten(table.stage) == start && !table.board.hasMoves()) << lvl;
    }
}

TEST(Board, UndoWaitsForTheMoveAndLeavesTheQueueAlone) {
    Table table("sokoban", "1....23");
    table.run(movesOf("R"));
    table.board.swipeArray = {RICHTING_RECHTS, RICHTING_LINKS};
    table.board.moveLevel();
    table.board.undo();
    table.board.retry();
    // After one frame the grid already has the player in column 2, though the picture is still on
    // its way. Had undo or retry acted during the move, the player would be further left.
    EXPECT_EQ(table.board.grid().typeAt({0, 2}), playerCell);
    while (!table.board.moveLevel()) continue;
    table.board.undo();
    EXPECT_EQ(table.board.grid().typeAt({0, 1}), playerCell);
    // The left swipe was queued before the undo and is still there to be played.
    EXPECT_THAT(table.board.swipeArray, ElementsAre(RICHTING_LINKS));
}

TEST(Board, AFallenSkaterDropsSwipesUntilTheFallIsUndone) {
    // A swipe to the right ends in the fall at code 7, which parks the picture 1000 left of the
    // centre. The left swipe after it is taken from the queue without effect; played after the
    // undo, the same swipe wins.
    Table table("schaatsnew", "2........1.7");
    table.run(movesOf("RL"));
    EXPECT_EQ(table.pictures("spr_kok")[0].centre.x, 540 - 1000);
    EXPECT_THAT(table.board.swipeArray, IsEmpty());
    table.board.undo();
    table.run(movesOf("L"));
    EXPECT_TRUE(table.board.levelsuccess());
}

TEST(Board, AFallThatWinsStaysOffEvenAWideScreen) {
    // Half of 2161 is more than 1000, so a picture parked 1000 left of the centre would still be
    // seen. Its right edge has to be at 0 or less.
    Table table("schaatsnew\nsuccess spr_success1", "1.2.7", {2161, 3840});
    table.run(movesOf("R"));
    ASSERT_TRUE(table.board.levelsuccess());
    table.board.toonsuccess();
    const Rect skater = table.pictures("spr_success1").at(0);
    EXPECT_LE(skater.centre.x + skater.size.width / 2, 0);
}

TEST(Success, RemovesTargetsReplacesPiecesAndStaggersClips) {
    Table table("moveOneToTargetSokoban\nsuccess spr_success1\nclip spr_smovcactus 10",
                "AAAAAA A13.2A AAAAAA");
    table.run(movesOf("R"));
    const Rect player = table.pictures("spr_kok").at(0);
    table.board.toonsuccess();
    for (const char* gone : {"spr_kok", "spr_bord", "spr_stoel"})
        EXPECT_THAT(table.pictures(gone), IsEmpty());
    EXPECT_THAT(table.pictures("spr_success1"), ElementsAre(player));

    table.tick(3);
    std::vector<int> frames;
    for (const Clip* clip : table.clips("spr_smovcactus")) frames.push_back(clip->frame());
    // The fourteen clips start three frames apart. After three ticks the first has gone from 1 to
    // 4, and the tenth from 28 past the end of the 30 frames to 1.
    EXPECT_THAT(frames, ElementsAre(4, 7, 10, 13, 16, 19, 22, 25, 28, 1, 4, 7, 10, 13));
}

TEST(Success, ALargePictureMayBeOffset) {
    // Cells are 1092 / 6 = 182 wide, and the skater ends in column 1, centred at 273, 960. The
    // offset moves the picture 10 to the right and 10 up, and its size is 10 more than the cell.
    Table table("schaatsVol2\nsuccess spr_black6success large offset", "12AAAA", {1092, 1920});
    table.run(movesOf("R"));
    table.board.toonsuccess();
    EXPECT_THAT(table.pictures("spr_black6success"), ElementsAre(Rect{{283, 950}, {192, 192}}));
}

TEST(Success, TheTramplerCelebratesLastWhereItStands) {
    Table table("tramplekak\nsuccess spr_success1", ".2 1. ..");
    table.run(movesOf("UR"));
    const Rect player = table.pictures("spr_kok").at(0);
    table.board.toonsuccess();
    EXPECT_THAT(table.pictures("spr_success1"), ElementsAre(player, player));
}

struct SwipeTest : testing::Test, Player {
    std::deque<Direction> queue;
    SwipeInput input{stage, queue};

    // Empties the queue as well, so each call gives only the swipes since the last one.
    std::string taken() {
        const std::deque<Direction> codes = std::exchange(queue, {});
        return lettersOf({codes.begin(), codes.end()});
    }
};

TEST_F(SwipeTest, TheDominantAxisMustExceedFivePercentOfTheWidth) {
    // Five percent of 1080 is 54, and the first distance that counts here is 55. The axes are
    // measured apart: 50 both ways is no swipe, though the way is longer than 54. When both are
    // equal, the vertical one wins.
    const std::vector<std::pair<Point, const char*>> cases{
        {{54, 0}, ""},  {{54.9, 0}, ""}, {{55, 0}, "R"},   {{-55, 3}, "L"},
        {{50, 50}, ""}, {{60, 60}, "D"}, {{60, -60}, "U"}, {{60, 59}, "R"},
    };
    for (const auto& [way, expected] : cases) {
        flick(way);
        EXPECT_EQ(taken(), expected) << way.x << ", " << way.y;
    }
}

TEST_F(SwipeTest, AHeldPressIsSampledEverySixFramesAndItsReleaseAddsNothing) {
    stage.pointerDown(1, {500, 500});
    std::string byFrame;
    for (Point to : {Point{600, 500}, Point{600, 600}}) {
        stage.pointerMove(1, to);
        for (int frame = 0; frame < 6; ++frame) {
            input.sample();
            // A dot stands for a frame without a swipe, so the text shows the sixth sample of each
            // stretch as the one that acts. The release far to the left would add an L.
            byFrame += queue.empty() ? "." : taken();
        }
    }
    stage.pointerUp(1, {100, 600});
    EXPECT_EQ(byFrame + taken(), ".....R.....D");
}

TEST_F(SwipeTest, AFlickIsOneMoveHoweverLongTheHandWaitsBeforeAndAfter) {
    const auto wait = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) input.sample();
    };
    // Waits of 0 to 18 frames put the movement at every point of the six-frame rhythm. With no
    // frame after it the release alone must give the swipe; after 12 the samples have already
    // given it, and the release must not repeat it.
    for (int before = 0; before <= 18; ++before)
        for (int after : {0, 1, 12}) {
            stage.pointerDown(1, {500, 500});
            wait(before);
            stage.pointerMove(1, {650, 500});
            wait(after);
            stage.pointerUp(1, {650, 500});
            EXPECT_EQ(taken(), "R") << before << ", " << after;
        }
}

}  // namespace
}  // namespace vorpla
