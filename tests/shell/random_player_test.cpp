/*
 * Plays the game with random input and checks after each event that nodes, handlers, sound and the
 * saved level stay within fixed limits. act picks a deed by weighted chance and passes it to
 * happen, which runs it, counts it and checks the state. The choices draw on one generator, so a
 * seed repeats its run as long as the compiler and the standard library stay the same. The test
 * plays seed after seed until its budget of events is spent or a check fails.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/game.h"

namespace vorpla {
namespace {

/// Does anything at all to one run of the game, and watches what must always hold.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : random_(seed), game_(anyDevice()) {}

    long events = 0;
    std::set<BackStatus> screensSeen;

    // A failed ASSERT leaves only the function it stands in, so the loop must look for failures
    // itself. The limit can be overshot, because one act may tick 2800 times.
    void playUntil(long limit) {
        while (events < limit && !game_.stage.hasExited() && !testing::Test::HasFailure()) act();
        checkThatAScreenComes();
    }

private:
    // Gives 0 to limit - 1. The limit must be at least 1, since the distribution needs a range
    // that is not empty.
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }
    bool oneIn(int chances) { return below(chances) == 0; }

    Device anyDevice() {
        // One run in four starts at the last level, which puts the end screen within reach. The
        // others store 0 to endlvl - 1, so a level that is too low occurs as well.
        return {.stored = atLevel(oneIn(4) ? endlvl : below(endlvl)).stored,
                .screen = {1 + below(2200), 1 + below(2200)},
                .cutout = below(100),
                .hasAdverts = !oneIn(4),
                .omgeving = static_cast<Environment>(1 + below(3))};
    }

    /// Often on a button, since those are small.
    Point anyPoint() {
        const Node* node = &game_.stage.root;
        // One pick in three stays at the root and takes any place, up to 20 beyond the edges. The
        // others take the centre of a child or grandchild, unless the stage is blank.
        for (int depth = below(3); depth > 0 && !node->children().empty(); --depth)
            node = node->children().at(
                static_cast<std::size_t>(below(static_cast<int>(node->children().size()))));
        if (node != &game_.stage.root) return node->bounds().centre;
        return {below(game_.stage.stageWidth + 40) - 20.0,
                below(game_.stage.stageHeight + 40) - 20.0};
    }

    void act() {
        Stage& stage = game_.stage;
        // The choice is a percentage. The back key has the last percent, cut to a twentieth up to
        // STATUS_MENU, because leaving the game ends the run. The rare 2800 ticks are there
        // because an interstitial needs more than 2700 frames of play.
        const int choice = below(100);
        if (choice < 25)
            tick(oneIn(400) ? 2800 : 1 + below(oneIn(20) ? 100 : 4));
        else if (choice < 45)
            happen([&] { stage.pointerDown(below(2), anyPoint()); });
        else if (choice < 55)
            happen([&] { stage.pointerMove(below(2), anyPoint()); });
        else if (choice < 80)
            happen([&] { stage.pointerUp(below(2), anyPoint()); });
        else if (choice < 85)
            happen([&] { oneIn(4) ? stage.deactivate() : stage.activate(); });
        else if (choice < 97)
            happen([&] { sendAdvertEvent(); });
        else if (choice < 99)
            solve();
        else if (game_.main.backstatus() > STATUS_MENU || oneIn(20))
            happen([&] { stage.backKey(); });
    }

    void tick(int frames) {
        for (int frame = 0; frame < frames; ++frame) happen([&] { game_.tick(); });
    }

    void sendAdvertEvent() {
        ScriptedAdverts& service = game_.adverts;
        ScriptedAdverts::Unit& unit = oneIn(2) ? service.interstitial : service.rewarded;
        // Events come whether or not anything was requested. A handler may not be registered yet,
        // hence the test before the call.
        const std::array<Action, 12> possible{
            service.consent.updated,       service.consent.updateFailed,
            service.consent.formLoaded,    service.consent.formLoadFailed,
            service.consent.formDismissed, service.initialised,
            unit.events.loadFailed,        unit.events.showFailed,
            unit.events.dismissed,         unit.events.rewarded,
            [&] { unit.isLoaded = true; }, [&] { breakAnyRequest(); }};
        if (const Action& event = possible.at(static_cast<std::size_t>(below(12)))) event();
    }

    void breakAnyRequest() {
        const Words& calls = game_.adverts.calls;
        game_.adverts.failing.clear();
        // The old failures are cleared first, so at most one request is set to fail: a repeat of
        // the latest call.
        if (!calls.empty() && oneIn(2)) game_.adverts.failing.insert(calls.back());
    }

    void solve() {
        if (game_.find("button_retry") == nullptr) return;
        // Lifts both fingers so that none is still down during the swipes. The twelve ticks may
        // change the screen, so the button is looked for again. Retry then puts the level back to
        // its start, where the stored solution fits.
        for (PointerId finger : {0, 1}) happen([&] { game_.stage.pointerLost(finger); });
        tick(12);
        if (game_.find("button_retry") == nullptr) return;
        happen([&] { game_.tap(game_.clip("button_retry")); });
        for (Direction move : Moves(game_.board().level().solution)) {
            happen([&] { game_.swipe(move); });
            tick(framesPerMove);
        }
        if (oneIn(2)) tick(successFrames + 1);
    }

    void happen(const auto& event) {
        event();
        ++events;
        screensSeen.insert(game_.main.backstatus());
        checkScreen();
        ASSERT_LE(game_.sound.playing.size(), game_.stage.isdeactivated() ? 0 : 1);
        if (game_.file.saves == savesSeen_) return;
        savesSeen_ = game_.file.saves;
        const int saved = Store(game_.file).sohigh.value_or(0);
        // exchange stores the new level and returns the former one, so the saved level may stay or
        // rise but never fall.
        ASSERT_GE(saved, std::exchange(savedLevel_, saved));
    }

    /// Exactly the nodes and no more than the handlers of the one screen that is said to be there.
    void checkScreen() const {
        struct Budget {
            std::size_t nodes;
            std::size_t handlers;
        };
        // By back status. Level 1 has a swipe hint more.
        constexpr std::array<Budget, 7> budgets{
            {{1, 2}, {1, 11}, {6, 7}, {1, 1}, {1, 9}, {1, 5}, {1, 2}}};
        constexpr std::size_t lastingHandlers = 3;
        // For example, status 2 allows six nodes, or seven in level 1, and at most 3 + 7 = 10
        // handlers. A fade is not counted as a node.
        const Budget budget = game_.isBlank() ? Budget{0, 1} : budgets[game_.main.backstatus()];
        const std::size_t fades = game_.fades().size();
        const std::size_t nodes = game_.stage.root.children().size() - fades;
        ASSERT_LE(fades, 1);
        ASSERT_TRUE(nodes == budget.nodes || (nodes == budget.nodes + 1 && game_.lvl() == 1));
        ASSERT_LE(game_.stage.handlerCount(), lastingHandlers + budget.handlers);
    }

    void checkThatAScreenComes() {
        if (game_.stage.hasExited()) return;
        // An advert may still be open over a blank stage. Both are dismissed, and ten ticks then
        // cover the wait for a reward.
        game_.stage.activate();
        for (const ScriptedAdverts::Unit& unit :
             {game_.adverts.interstitial, game_.adverts.rewarded})
            if (unit.events.dismissed) unit.events.dismissed();
        for (int frame = 0; frame < 10 && game_.isBlank(); ++frame) game_.tick();
        EXPECT_FALSE(game_.isBlank());
    }

    // The order of these members matters: game_ is built by anyDevice, which already draws on
    // random_, and savedLevel_ reads the file of game_.
    std::mt19937 random_;
    Game game_;
    int savesSeen_ = 0;
    int savedLevel_ = Store(game_.file).sohigh.value_or(0);
};

TEST(RandomPlayer, CannotBreakTheGame) {
    const char* wanted = std::getenv("VORPLA_RANDOM_EVENTS");
    std::set<BackStatus> screensSeen;
    // Text that is not a number gives 0, so no seed is played and the check for all screens fails.
    long left = wanted != nullptr ? std::atol(wanted) : 400'000;
    for (unsigned seed = 1; left > 0 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomPlayer player(seed);
        // Lengths run from 2000 events for seed 16 to 17000 for seed 15, so short and long runs
        // alternate with the seeds.
        player.playUntil(2'000 + seed % 16 * 1'000);
        left -= player.events;
        screensSeen.merge(player.screensSeen);
    }
    EXPECT_EQ(screensSeen.size(), STATUS_END + 1);
}

}  // namespace
}  // namespace vorpla
