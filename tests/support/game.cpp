/*
 * Builds the game on test services and takes it by ticks and taps to the points where tests begin.
 */
#include "support/game.h"

namespace vorpla {
namespace {

BuildSettings settingsFor(Environment omgeving) {
    return {omgeving,
            {"android", "ios", "amazon"},
            {"link1", "link2", "link3", "link4", "link5", "link6"},
            "privacy",
            "interstitial",
            "rewarded"};
}

}  // namespace

Device atLevel(int lvl) {
    return {.stored = "sohigh=" + std::to_string(lvl) + "\n"};
}

Game::Game(const Device& device)
    : Player(device.screen, device.cutout),
      file(device.stored),
      main(stage, library(), {sound, file, browser, adverts, adverts, 1},
           settingsFor(device.omgeving)) {
    // Set once main exists, but before the first tick, so it is in place when consent comes up at
    // frame 20.
    adverts.supported = device.hasAdverts;
}

const Board& Game::board() const {
    // The board exists only while a level is shown, so the reference must not be kept beyond it.
    if (const Board* shown = main.board()) return *shown;
    throw std::out_of_range("no level is on the stage");
}

void Game::skipIntro() {
    // An earlier tap would not skip the intro.
    tick(40);
    tap(stage.centre());
    tick();
}

void Game::startLevel() {
    skipIntro();
    press("buttonplay");
}

void Game::solve() {
    play(Moves(board().level().solution));
}

void Game::finishLevel() {
    solve();
    tick(successFrames + 1);
}

}  // namespace vorpla
