/*
 * Checks how a stage hands pointer and key input to its handlers, how screen and window sizes are
 * fitted, and how a frame clock turns time into ticks. The stage tests install handlers that
 * append a word to a shared log, send taps or single pointer events, and compare the log, so it
 * shows both which handlers ran and in what order. Handlers act while they are installed, which is
 * why the tests keep them in named variables.
 */
#include "platform/stage.h"

#include <gmock/gmock.h>

#include "platform/frame_clock.h"
#include "support/player.h"

namespace vorpla {
namespace {

using namespace std::chrono_literals;

constexpr Point onButton{100, 100};
constexpr Point offButton{500, 500};

// The button is a member here while the stage comes from the Player base, so the button is
// destroyed first, while the stage still exists.
struct StageTest : testing::Test, Player {
    StageTest() { stage.root.addChild(button); }

    // The handler keeps only the pointer, so the word must outlive it; string literals do.
    Action note(const char* word) {
        return [this, word] { log += word; };
    }

    Node button{Layer{}, {onButton, {50, 50}}};
    std::string log;
};

TEST_F(StageTest, AButtonComesBeforeTheScreenUnlessItIsHidden) {
    const Handler screen(stage, Event::press, note("screen "));
    const Handler pressed(stage, button, Event::press, note("button "));
    // The overlay spans the whole screen and is added after the button, yet without a handler of
    // its own it takes no taps away.
    Node overlay(Box{}, {stage.centre(), stage.size()});
    stage.root.addChild(overlay);
    tap(onButton);
    button.visible = false;
    tap(onButton);
    EXPECT_EQ(log, "button screen screen ");
}

TEST_F(StageTest, TheHandlersOfAnEventAreFixedWhenItBegins) {
    // A handler made with `later` does nothing until install is called.
    Handler fresh(stage, Event::press, note("fresh "), Handler::later);
    Handler removed(stage, Event::press, note("removed "));
    Handler again(stage, Event::press, note("again "));
    const Handler first(stage, button, Event::press, [&] {
        fresh.install();
        removed.remove();
        again.remove();
        again.install();
        again.install();
    });
    // The button's handler runs first. `fresh` joins too late for this tap, `removed` drops out at
    // once, and `again` still runs, once, despite its two installs. The second tap misses the
    // button and shows the new order: `fresh` was installed before `again` came back.
    tap(onButton);
    EXPECT_EQ(log, "again ");
    tap(offButton);
    EXPECT_EQ(log, "again fresh again ");
}

TEST_F(StageTest, AHandlerMayDestroyItselfAndItsButton) {
    auto doomed = std::make_unique<Node>(Layer{}, Rect{offButton, {50, 50}});
    stage.root.addChild(*doomed);
    std::vector<Handler> handlers;
    // Clearing the vector destroys the Handler whose function is running, and that function still
    // uses its captures afterwards, so the stage must keep the function alive until it returns.
    handlers.emplace_back(stage, *doomed, Event::press, [&] {
        handlers.clear();
        doomed.reset();
        log += "gone";
    });
    // Growing the vector may move the handlers already in it, so an installed Handler must survive
    // a move.
    handlers.emplace_back(stage, *doomed, Event::click, note("click"));
    handlers.emplace_back(stage, Event::press, note("screen"));
    tap(offButton);
    EXPECT_EQ(log, "gone");
    EXPECT_EQ(stage.handlerCount(), 0);
}

TEST_F(StageTest, OnlyTheFirstFingerCountsAndEachPressHasOneRelease) {
    const Handler press(stage, Event::press, note("("));
    const Handler release(stage, Event::release, note(")"));
    stage.pointerUp(1, offButton);
    stage.pointerDown(1, onButton);
    stage.pointerDown(2, offButton);
    stage.pointerMove(2, offButton);
    stage.pointerUp(2, offButton);
    EXPECT_EQ(log, "(");
    EXPECT_EQ(stage.pointer(), onButton);

    // A second press of the same finger without a release between them first closes the old press,
    // hence "()(". Deactivating closes the new one, and the late pointerUp then adds nothing.
    stage.pointerDown(1, offButton);
    EXPECT_EQ(log, "()(");
    stage.deactivate();
    stage.activate();
    stage.pointerUp(1, offButton);
    EXPECT_EQ(log, "()()");
}

TEST_F(StageTest, AClickIsAPressAndAReleaseOnOneButton) {
    const Handler click(stage, button, Event::click, note("click "));
    const Handler leave(stage, button, Event::leave, note("leave "));
    // Sliding onto the button gives nothing, sliding off it gives a leave, and only the third
    // pair, which stays on it, gives a click.
    for (const auto& [from, to] :
         {std::pair{offButton, onButton}, {onButton, offButton}, {onButton, onButton}}) {
        stage.pointerDown(1, from);
        stage.pointerUp(1, to);
    }
    EXPECT_EQ(log, "leave click ");
}

TEST_F(StageTest, ACoverTakesAllInputButTheReleaseOfAnEarlierPress) {
    const Handler press(stage, Event::press, note("("));
    const Handler release(stage, Event::release, note(")"));
    const Handler pressed(stage, button, Event::press, note("button"));
    Node sheet;
    stage.pointerDown(1, offButton);
    // The press came before the sheet, so its release still gets through. The press made under the
    // sheet is swallowed, and its release stays silent even though the sheet is gone by then.
    stage.cover.addChild(sheet);
    stage.pointerUp(1, offButton);
    stage.backKey();
    stage.pointerDown(1, onButton);
    sheet.takeOff();
    stage.pointerUp(1, onButton);
    EXPECT_EQ(log, "()");
    EXPECT_FALSE(stage.hasExited());
}

TEST(Screen, TheGameAreaIsUprightAndNeverTinyOrSquat) {
    EXPECT_EQ(gameArea({1920, 1080}), (Extent{1080, 1920}));
    EXPECT_EQ(gameArea({3, 1}), (Extent{240, 320}));
    EXPECT_EQ(uprightWindow({2560, 1440}), (Extent{810, 1440}));
    // The width is held to three quarters of the height: 1050 * 3 / 4 = 787.5, cut to 787.
    EXPECT_EQ(gameArea({950, 1050}), (Extent{787, 1050}));
    EXPECT_EQ(gameArea({800, 800}), (Extent{600, 800}));
    EXPECT_EQ(Stage({1080, 1920}, 50).boordfactor(), 1);
    EXPECT_EQ(Stage({1080, 1920}, 51).boordfactor(), 2);
}

TEST(Screen, AWindowShrinksToTheRoomThatThereIs) {
    EXPECT_EQ(fittedWindow({950, 1050}, {1920, 1080}), (Extent{950, 1050}));
    // A wide window is first turned upright to 540 x 960, then scaled by 720 / 960 to 405 x 720.
    EXPECT_EQ(fittedWindow({960, 540}, {1366, 720}), (Extent{405, 720}));
    EXPECT_EQ(fittedWindow({800, 800}, {540, 912}), (Extent{540, 540}));
    // Scaling by 720 / 4000 would leave a width of 43, so the width stays at 240 and only the
    // height shrinks.
    EXPECT_EQ(fittedWindow({240, 4000}, {1366, 720}), (Extent{240, 720}));
}

TEST(FrameClock, TicksThirtyTimesASecondAndDropsALongBacklog) {
    const FrameClock::Time start;
    FrameClock clock(start);
    int ticks = 0;
    for (auto now = 0ms; now <= 10s; now += 8ms) ticks += clock.takeTicks(start + now);
    EXPECT_EQ(ticks, 300);
    EXPECT_EQ(clock.takeTicks(start + 10200ms), 6);
    // The 800 ms since the last call are worth 24 ticks, but such a backlog is dropped and one
    // tick is given. The 200 ms before it still gave all 6.
    EXPECT_EQ(clock.takeTicks(start + 11s), 1);
    EXPECT_EQ(clock.takeTicks(start + 11010ms), 0);
}

}  // namespace
}  // namespace vorpla
