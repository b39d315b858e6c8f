/*
 * Checks the early edition, first as a whole with its own cycle of levels and its undo button,
 * then level by level. Player supplies the stage and the pointer. The last test builds each level
 * screen directly, because the cycle does not visit all of them.
 */
#include <gmock/gmock.h>

#include "early/main.h"
#include "rules/built_in_levels.h"
#include "support/player.h"

namespace vorpla {
namespace {

TEST(Early, GoesRoundItsCycleBuildingEachLevelInTheSixtiethFrame) {
    Player player;
    early::Main game(player.stage, library());
    // The cycle starts at 011 but returns to 001, which is why 001 comes twice.
    for (const char* label : {"011", "001", "002", "003", "004", "005", "001"}) {
        ASSERT_EQ(player.label(), label);
        EXPECT_THAT(player.fades(), testing::IsEmpty());
        player.play(game.board().level().solution);
        player.swipe(RICHTING_LINKS);
        // Being inactive does not stop the count here: the next level is still built in the 60th
        // frame. The swipe before it must not stay queued, or it would be played there.
        player.stage.deactivate();
        player.tick(59);
        EXPECT_EQ(player.label(), label);
        EXPECT_FALSE(player.clip("button_undo").visible);
        EXPECT_THAT(game.board().swipeArray, testing::IsEmpty());
        player.tick();
    }
    player.stage.backKey();
    EXPECT_TRUE(player.stage.hasExited());
}

TEST(Early, AHeldDragMovesBeforeItsRelease) {
    Player player;
    early::Main game(player.stage, library());
    player.dragAndHold(game.board().level().solution.front());
    player.tick(6);
    EXPECT_TRUE(game.board().levelmoving());
}

TEST(Early, UndoActsOnAClick) {
    Player player({1080, 1920}, 80);
    early::Main game(player.stage, library());
    const DrawList start = flatten(player.stage);
    const Clip& undo = player.clip("button_undo");
    EXPECT_EQ(undo.bounds(), (Rect{{911.25, 1751.25}, {135, 135}}));

    player.play({game.board().level().solution.front()});
    // The button reaches 67.5 from its centre, so 60 is on it and 80 is not. Letting go outside
    // cancels the click, and a press alone does nothing yet; only the second release, on the
    // button, undoes the move.
    player.stage.pointerDown(1, undo.position + Point{60, 0});
    player.stage.pointerUp(1, undo.position + Point{80, 0});
    player.stage.pointerDown(1, undo.position);
    EXPECT_TRUE(undo.visible);
    player.stage.pointerUp(1, undo.position);
    EXPECT_TRUE(flatten(player.stage) == start);
}

TEST(Early, EveryLevelCanBeSolvedAndCelebratesInItsOwnWay) {
    using Counts = std::map<std::string, std::size_t>;
    // The entries stand in the order of the levels, from 1. A count of 0 says that the picture
    // must be gone after the win, and pictures left out are not checked.
    const std::array<Counts, earlyLevelCount> afterwards{{
        {{"spr_success1", 1}, {"spr_dorst", 0}, {"spr_water", 0}},
        {{"spr_success2", 2}, {"spr_bal2", 0}, {"spr_goal", 0}},
        {{"spr_success3", 1}, {"spr_kok", 1}, {"spr_pizza", 0}, {"spr_bord", 0}},
        {{"spr_success1", 1}, {"spr_book", 5}, {"spr_donut", 0}},
        {{"spr_success1", 1}, {"spr_bal2", 3}, {"spr_goal", 3}},
        {{"spr_success2", 1}, {"spr_doos", 2}, {"spr_kaas", 0}},
        {{"spr_lamp", 30}, {"spr_lamp_b", 0}, {"spr_magnet", 1}, {"spr_target", 3}},
        {{"spr_success2", 2}, {"spr_lily", 0}},
        {{"spr_lamp", 37}, {"spr_battery", 2}},
        {{"spr_success2", 1}, {"spr_blaadjes", 4}, {"spr_nut", 0}},
        {{"spr_firefighter", 1}, {"spr_druppels", 25}, {"spr_fire", 0}},
    }};
    for (int lvl = 1; const Counts& counts : afterwards) {
        SCOPED_TRACE(lvl);
        // A new stage for each level keeps the pictures of one from being counted in the next.
        Player player;
        early::LevelScreen level(player.stage, library(), lvl++, {});
        player.play(level.board().level().solution);
        EXPECT_TRUE(level.board().levelsuccess());
        for (const auto& [symbol, count] : counts)
            EXPECT_EQ(player.pictures(symbol).size(), count) << symbol;
    }
}

}  // namespace
}  // namespace vorpla
