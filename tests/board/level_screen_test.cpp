/*
 * Plays the full game through its level screen and the hint replay, with Game standing for the
 * player's hands, the sound and the stored file. Time passes only through tick and the helpers
 * that play moves, so that the tests can name the exact frame in which something happens. The
 * longer ones follow a single game through several steps, each relying on the state that the one
 * before it left.
 */
#include <gmock/gmock.h>

#include "support/game.h"

namespace vorpla {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelScreen, PutsTheControlsInTheCornersAndFurtherInUnderACutout) {
    // A Rect is given by its centre, so at a margin of 90 a button of 120 begins 30 from the edge.
    // A cutout of 51 moves the whole row to 180, at the bottom as well as at the top.
    for (const auto& [cutout, margin] : {std::pair{0, 90.0}, {51, 180.0}}) {
        Game game({.cutout = cutout});
        game.startLevel();
        const Size button{120, 120};
        EXPECT_EQ(game.clip("button_back").bounds(), (Rect{{90, margin}, button}));
        EXPECT_EQ(game.clip("button_hint").bounds(), (Rect{{990, margin}, button}));
        EXPECT_EQ(game.clip("button_retry").bounds(), (Rect{{90, 1920 - margin}, button}));
        EXPECT_EQ(game.clip("button_undo").bounds(), (Rect{{990, 1920 - margin}, button}));
        EXPECT_EQ(game.clip("leveltekst").position, (Point{540, margin}));
        EXPECT_EQ(game.label(), "1");
    }
}

TEST(LevelScreen, FadesInOverFiveFrames) {
    Game game;
    game.startLevel();
    // The fade is compared within a tolerance because repeated steps of 0.2 are not exact in
    // binary.
    for (double opacity : {1.0, 0.8, 0.6, 0.4, 0.2}) {
        EXPECT_THAT(game.fades(), ElementsAre(DoubleNear(opacity, 1e-9)));
        game.tick();
    }
    EXPECT_THAT(game.fades(), IsEmpty());
}

TEST(LevelScreen, TheDragThatBeganOnPlayIsNoSwipe) {
    Game game;
    game.skipIntro();
    // The press on play opens the level while the pointer is still down. The release 300 further
    // on would be long enough for a swipe had the drag begun in the level.
    game.stage.pointerDown(1, game.stage.centre());
    game.stage.pointerUp(1, game.stage.centre() + Point{300, 0});
    EXPECT_THAT(game.board().swipeArray, IsEmpty());
}

TEST(LevelScreen, AHeldDragMovesBeforeItsRelease) {
    Game game;
    game.startLevel();
    game.dragAndHold(game.board().level().solution.front());
    game.tick(6);
    EXPECT_TRUE(game.board().levelmoving());
}

TEST(LevelScreen, UndoAndRetryShowWhileThereIsAMoveToTakeBack) {
    Game game(atLevel(2));
    game.startLevel();
    const Moves& solution = game.board().level().solution;
    const Clip& undo = game.clip("button_undo");
    const Clip& retry = game.clip("button_retry");
    const auto shown = [&] { return std::pair{undo.visible, retry.visible}; };

    game.swipe(solution[0]);
    // A move takes four frames, and the buttons wait for the last one, when there is a finished
    // move to take back.
    game.tick(3);
    EXPECT_EQ(shown(), std::pair(false, false));
    game.tick();
    EXPECT_EQ(shown(), std::pair(true, true));
    game.tap(undo);
    EXPECT_EQ(shown(), std::pair(false, false));

    game.play({solution[0], solution[1]});
    // Retry acts on the press, so the buttons are gone before the release. The drag of 200 that
    // began on it still counts as a swipe to the right.
    game.stage.pointerDown(1, retry.position);
    EXPECT_EQ(shown(), std::pair(false, false));
    game.stage.pointerUp(1, retry.position + Point{200, 0});
    EXPECT_THAT(game.board().swipeArray, ElementsAre(RICHTING_RECHTS));
}

TEST(LevelScreen, TheSwipeHintGoesForGoodOnceThePlayerIsUnderWay) {
    Game game;
    game.startLevel();
    const auto hasHint = [&] {
        return game.find("spr_swipe") != nullptr || !game.pictures("spr_swipe").empty();
    };
    // Plays the solution until the player stands in row 7, column 2. The hint must be there before
    // each of these moves, and the retry afterwards must not bring it back.
    for (auto move = game.board().level().solution.begin();
         !game.board().grid().holds({7, 2}, {playerCell}); ++move) {
        EXPECT_TRUE(hasHint());
        game.play({*move});
    }
    game.tap(game.clip("button_retry"));
    EXPECT_FALSE(hasHint());
}

TEST(LevelScreen, TheSuccessDisplayKeepsItsFrames) {
    Game game;
    game.startLevel();
    game.sound.started.clear();
    game.solve();
    EXPECT_THAT(game.sound.playing, IsEmpty());
    EXPECT_THAT(game.sound.started, ElementsAre("success"));
    EXPECT_EQ(game.clips("spr_smovcactus").size(), 14);
    EXPECT_FALSE(game.clip("button_undo").visible);

    // The display lasts 60 frames: the second sound starts in the 45th and the next level is due
    // in the 60th. The 100 ticks while the stage is inactive do not count, so the sum is 44 + 1 +
    // 14 + 1.
    game.tick(44);
    game.stage.deactivate();
    game.tick(100);
    game.stage.activate();
    EXPECT_EQ(game.sound.started.back(), "success");
    game.tick();
    EXPECT_EQ(game.sound.started.back(), "hey");
    game.tick(14);
    EXPECT_EQ(game.lvl(), 1);
    game.tick();
    EXPECT_TRUE(game.isBlank());
    EXPECT_EQ(game.lvl(), 2);
    game.tick();
    EXPECT_EQ(game.label(), "2");
    EXPECT_THAT(game.fades(), ElementsAre(1));
    EXPECT_THAT(game.sound.playing, ElementsAre("song2"));
}

TEST(LevelScreen, LeavingDuringTheSuccessDisplayKeepsTheWinAndStaysOnTheLevel) {
    // The last level has no successor, so there the title goes on offering 50, while a win on
    // level 1 opens level 2.
    for (const auto& [lvl, offered] : {std::pair{1, "2"}, {endlvl, "50"}}) {
        Game game(atLevel(lvl));
        game.startLevel();
        game.solve();
        EXPECT_EQ(game.file.text, atLevel(lvl + 1).stored);
        // One frame before the display would end, the hint is opened instead. The win was saved at
        // once, but the level must not change any more.
        game.tick(59);
        game.tap(game.clip("button_hint"));
        EXPECT_EQ(game.lvl(), lvl);

        game.stage.backKey();
        game.solve();
        game.tap(game.clip("button_back"));
        game.tick(100);
        EXPECT_EQ(game.label(), std::to_string(lvl));
        EXPECT_THAT(game.sound.playing, ElementsAre("intro"));
        for (const char* selector : {"contlevel", "buttonl", "buttonr"})
            EXPECT_TRUE(game.title().child(selector).visible) << selector;
        // The second press must have no effect, since the win opened at most one further level.
        game.press("buttonr");
        game.press("buttonr");
        EXPECT_EQ(game.label(), offered);
    }
}

TEST(HintReplay, EveryReplayEndsOnItsExactFrame) {
    for (int lvl = 1; lvl <= endlvl; ++lvl) {
        SCOPED_TRACE(lvl);
        Game game(atLevel(lvl));
        game.startLevel();
        game.sound.started.clear();
        game.tap(game.clip("button_hint"));
        EXPECT_EQ(game.find("button_back"), nullptr);
        game.swipe(RICHTING_LINKS);

        // Each move of the replay takes 26 frames, so a solution of ten moves succeeds in frame
        // 260 and not in 259. The swipe before it would upset this count if it reached the board.
        game.tick(26 * static_cast<int>(game.board().level().solution.size()) - 1);
        EXPECT_FALSE(game.board().levelsuccess());
        game.tick();
        EXPECT_THAT(game.pictures(lookOf(game.board().level()).successPicture),
                    testing::Not(IsEmpty()));
        EXPECT_TRUE(game.board().levelsuccess());
        // The success picture stays for 36 more frames, and the 37th returns to the level. A
        // replay plays no success sound and saves nothing, as it is not the player's win.
        game.tick(36);
        EXPECT_EQ(game.main.backstatus(), STATUS_SOLUTIONPLAY);
        EXPECT_THAT(game.sound.started, IsEmpty());
        game.tick();
        EXPECT_EQ(game.label(), std::to_string(lvl));
        EXPECT_EQ(game.sound.playing.size(), 1);
        EXPECT_EQ(game.file.saves, 0);
    }
}

}  // namespace
}  // namespace vorpla
