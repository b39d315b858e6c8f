#include <gmock/gmock.h>

#include "shell/stand_in_adverts.h"
#include "support/game.h"

namespace vorpla {
namespace {

using testing::ElementsAre;

/// Plays a script: a dot is a tick, and each letter an event of the services.
void send(Game& game, std::string_view script) {
    ScriptedAdverts& service = game.adverts;
    // The table copies the handlers as they stand when the script starts, so one that is
    // registered during the script is not reached until the next call of send. For a letter that
    // is not in the table, at() throws.
    const std::map<char, Action> events{
        {'.', [&] { game.tick(); }},
        {'u', service.consent.updated},
        {'U', service.consent.updateFailed},
        {'l', service.consent.formLoaded},
        {'L', service.consent.formLoadFailed},
        {'x', service.consent.formDismissed},
        {'r', service.rewarded.events.rewarded},
        {'d', service.rewarded.events.dismissed},
        {'f', service.rewarded.events.showFailed},
    };
    for (char letter : script) events.at(letter)();
}

/// In level 1, with both adverts loaded.
struct AdvertGame : Game {
    AdvertGame() : Game({.hasAdverts = true}) {
        // The order matters: startLevel passes frame 20, where consent is requested, so
        // updateFailed has a request to answer. The adverts are made on initialised and can then
        // be marked as loaded. Clearing the list last hides these calls from the tests.
        startLevel();
        adverts.consent.updateFailed();
        adverts.initialised();
        adverts.interstitial.isLoaded = adverts.rewarded.isLoaded = true;
        adverts.calls.clear();
    }

    /// Solves the level in so many frames of play, and waits until it is taken down.
    void solveIn(int frames) {
        // The moves take framesPerMove frames each, so their share is taken off the waiting time
        // and both add up to frames, which must not be less than the moves need. The last wait is
        // one frame shorter than in finishLevel and stops before the next screen.
        tick(frames - framesPerMove * static_cast<int>(board().level().solution.size()));
        solve();
        tick(successFrames);
    }
};

TEST(Consent, IsNeverAskedWithoutTheServiceAndOtherwiseAtFrameTwenty) {
    Game without;
    without.startLevel();
    EXPECT_THAT(without.adverts.calls, ElementsAre());

    Game with({.hasAdverts = true});
    // Nineteen frames request nothing and the twentieth makes the three calls together, so the
    // tests below tick 20 times before they send an answer.
    with.tick(19);
    EXPECT_THAT(with.adverts.calls, ElementsAre());
    with.tick();
    EXPECT_THAT(with.adverts.calls, ElementsAre("setUp", "connect", "requestUpdate"));
}

TEST(Consent, EveryPathEndsInOneInitialisation) {
    struct Case {
        const char* script;
        Words calls;
        bool formAvailable = true;
        bool required = true;
        std::set<std::string> failing{};
    };
    // A row that stops with the form still open expects no initialise yet. In "ulxxUL" the
    // repeated and late answers must not add a second one. With requestUpdate failing, initialise
    // follows without any event, hence the empty script.
    const std::vector<Case> cases{
        {"ul", {"loadForm", "showForm"}},
        {"ulx", {"loadForm", "showForm", "initialise"}},
        {"ulxxUL", {"loadForm", "showForm", "initialise"}},
        {"uL", {"loadForm", "initialise"}},
        {"U", {"initialise"}},
        {"u", {"initialise"}, false},
        {"ul", {"loadForm", "initialise"}, true, false},
        {"", {"initialise"}, true, true, {"requestUpdate"}},
        {"u", {"loadForm", "initialise"}, true, true, {"loadForm"}},
        {"ul", {"loadForm", "showForm", "initialise"}, true, true, {"showForm"}},
    };
    for (const Case& each : cases) {
        Game game({.hasAdverts = true});
        game.adverts.formAvailable = each.formAvailable;
        game.adverts.consentRequired = each.required;
        game.adverts.failing = each.failing;
        game.tick(20);
        send(game, each.script);
        // Skips setUp, connect and requestUpdate, which come first in each row. A failing call is
        // listed too, so there are three to skip even when requestUpdate fails.
        EXPECT_EQ(Words(game.adverts.calls.begin() + 3, game.adverts.calls.end()), each.calls)
            << each.script;
    }
}

TEST(Consent, TheSettingsShowTheFormOnceForEachLoad) {
    for (const bool required : {true, false}) {
        Game game({.hasAdverts = true});
        game.skipIntro();
        send(game, "ulx");
        game.adverts.calls.clear();
        game.adverts.consentRequired = required;
        game.press("buttonconfig");
        // The second "l" comes without a new press and must not show the form again. The form is
        // also shown when consentRequired is false, unlike at the start, where the game goes
        // straight on to initialise.
        for (const char* answer : {"llx", "l"}) {
            game.press("buttonconsent");
            send(game, answer);
        }
        EXPECT_THAT(game.adverts.calls,
                    ElementsAre("loadForm", "showForm", "loadForm", "showForm"));
    }
}

TEST(Adverts, AreMadeOnceHoweverOftenTheServiceReportsReady) {
    Game game({.hasAdverts = true});
    game.tick(20);
    send(game, "U");
    game.adverts.calls.clear();
    game.adverts.initialised();
    game.adverts.initialised();
    EXPECT_THAT(game.adverts.calls, ElementsAre("make interstitial", "make rewarded",
                                                "load interstitial", "load rewarded"));
}

// The wait runs from the dismissal or the failure, not from the tap on the hint. After "d" and
// nine blank ticks, a reward still brings the replay on the tenth; without one the level returns.
// A failure after nine ticks starts the ten again.
TEST(Adverts, TheRewardIsAwaitedForTenTicks) {
    // The screen stays blank until the last tick of each script.
    const std::vector<std::pair<std::string, BackStatus>> cases{
        {"r....................d.", STATUS_SOLUTIONPLAY},
        {"d.........r.", STATUS_SOLUTIONPLAY},
        {"d..........", STATUS_LEVEL},
        {"f..........", STATUS_LEVEL},
        {"d.........f..........", STATUS_LEVEL},
    };
    for (const auto& [script, status] : cases) {
        SCOPED_TRACE(script);
        AdvertGame game;
        game.tap(game.clip("button_hint"));
        // The last dot is left out because the tick below takes its place, after a back key that
        // must not exit and with the stage deactivated, which must not hold up the wait.
        send(game, script.substr(0, script.size() - 1));
        game.stage.backKey();
        EXPECT_TRUE(game.isBlank() && !game.stage.hasExited());
        game.stage.deactivate();
        game.tick();
        EXPECT_EQ(game.main.backstatus(), status);
        EXPECT_FALSE(game.isBlank());
        EXPECT_EQ(game.adverts.calls.back(), "load rewarded");
    }
}

TEST(Adverts, ARewardPaysForOneHint) {
    AdvertGame game;
    game.tap(game.clip("button_hint"));
    send(game, "rd.");
    game.stage.backKey();
    // The second hint needs an advert to show, since a hint with none loaded goes straight to the
    // replay and would prove nothing about the spent reward.
    game.adverts.rewarded.isLoaded = true;
    game.tap(game.clip("button_hint"));
    send(game, "d..........");
    EXPECT_EQ(game.main.backstatus(), STATUS_LEVEL);
}

TEST(Adverts, ALateDismissalBuildsNoLevel) {
    AdvertGame game;
    game.tap(game.clip("button_hint"));
    send(game, "d..........");
    game.stage.backKey();
    // The wait is over and the menu has been asked for, so these events belong to a finished hint
    // and must not bring a level back.
    send(game, ".rdf............");
    EXPECT_EQ(game.main.backstatus(), STATUS_MENU);
}

TEST(Adverts, AnInterstitialNeedsMoreThan2700FramesOfPlay) {
    AdvertGame patient;
    patient.solveIn(2700);
    EXPECT_THAT(patient.adverts.calls, ElementsAre());

    AdvertGame game;
    game.solveIn(2701);
    game.stage.backKey();
    // The stage stays blank for as long as the advert is open, however many ticks pass. After the
    // dismissal a single tick builds level 2.
    game.tick(50);
    EXPECT_TRUE(game.isBlank() && !game.stage.hasExited());
    game.adverts.interstitial.events.dismissed();
    game.tick();
    EXPECT_EQ(game.label(), "2");
    // An advert is ready again, yet finishing level 2 shows none, because the frames of play are
    // counted afresh after a showing.
    game.adverts.interstitial.isLoaded = true;
    game.finishLevel();
    EXPECT_THAT(game.adverts.calls, ElementsAre("show interstitial", "load interstitial"));
}

TEST(Adverts, AFailedLoadIsTriedAgainAtTheNextChanceAndTheGameGoesOn) {
    AdvertGame game;
    game.adverts.failing = {"load interstitial", "load rewarded"};
    for (ScriptedAdverts::Unit* unit : {&game.adverts.interstitial, &game.adverts.rewarded}) {
        unit->isLoaded = false;
        unit->events.loadFailed();
    }
    game.solveIn(3000);
    game.tick();
    // Both hints lead to the replay without an advert, and the list still holds a single load for
    // each unit afterwards.
    for (int hint = 0; hint < 2; ++hint) {
        game.tap(game.clip("button_hint"));
        EXPECT_EQ(game.main.backstatus(), STATUS_SOLUTIONPLAY);
        game.stage.backKey();
    }
    EXPECT_THAT(game.adverts.calls, ElementsAre("load interstitial", "load rewarded"));
}

TEST(Adverts, AnErrorFromShowingCountsAsAFailureToShow) {
    AdvertGame game;
    game.adverts.failing = {"show interstitial", "show rewarded"};
    game.tap(game.clip("button_hint"));
    // The failed call starts the same wait of ten ticks as a showFailed event. The level must be
    // back before solveIn, which needs a board.
    game.tick(10);
    game.solveIn(3000);
    game.tick();
    EXPECT_EQ(game.label(), "2");
    EXPECT_THAT(game.adverts.calls, ElementsAre("show rewarded", "load rewarded",
                                                "show interstitial", "load interstitial"));
}

TEST(StandInAdverts, RewardOnlyThoseWhoSitOutTheCountdown) {
    Player player;
    StandInAdverts standIn(player.stage, library(), true);
    MemorySound sound;
    MemoryFile file;
    MemoryBrowser browser;
    Main game(player.stage, library(), {sound, file, browser, standIn, standIn, 1},
              buildSettings());
    const auto waitAndClose = [&](int frames, const char* sheet) {
        player.tick(frames);
        player.tap(player.clip(sheet).child("close"));
        // Twelve ticks outlast the ten for which a reward is awaited, so the outcome is settled
        // when the caller checks it.
        player.tick(12);
    };
    waitAndClose(170, "standin_consent");
    player.tap(player.stage.centre());
    // Closing the sheet after 80 frames returns to the level and after 90 starts the replay, so
    // the countdown ends between the two.
    for (const auto& [frames, status] : {std::pair{80, STATUS_LEVEL}, {90, STATUS_SOLUTIONPLAY}}) {
        player.tap(player.clip("button_hint"));
        waitAndClose(frames, "standin_rewarded");
        EXPECT_EQ(game.backstatus(), status);
    }
    player.stage.backKey();
    player.tick(2701);
    player.play(game.board()->level().solution);
    waitAndClose(successFrames, "standin_interstitial");
    EXPECT_EQ(player.label(), "2");
}

}  // namespace
}  // namespace vorpla
