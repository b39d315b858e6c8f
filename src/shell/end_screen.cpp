/*
 * Each press moves the clip on one frame and fades it in, from frame 10 also restarting the
 * dancers out of step, until a press on frame 14 runs `finished_` instead.
 */
#include "shell/end_screen.h"

namespace vorpla {
namespace {

constexpr int lastFrame = 14;
constexpr int firstDanceFrame = 10;
constexpr int dancers = 9;
/// The frames by which each dancer is ahead of the one before.
constexpr int stagger = 3;

}  // namespace

EndScreen::EndScreen(Stage& stage, const Library& library, Action finished)
    : Scene(stage, library, "eind_scherm3", 1), finished_(std::move(finished)), fade_(stage) {
    on(Event::tick, [this] { EindPauzekeChecker(); });
    on(Event::press, [this] { endskipClickEvent(); });
}

void EndScreen::EindPauzekeChecker() {
    if (!stage_.isdeactivated()) fade_.step();
}

void EndScreen::endskipClickEvent() {
    if (++endschermtel > lastFrame) {
        // The callback may replace this screen, so no member may be touched after it.
        runLast(finished_);
        return;
    }
    sceneScherm->gotoAndStop(endschermtel);
    // Dancer `cac3`, for example, starts at frame 1 + 2 * 3 = 7.
    if (endschermtel >= firstDanceFrame)
        for (int k = 0; k < dancers; ++k)
            sceneScherm->clip("cac" + std::to_string(k + 1)).gotoAndPlay(1 + k * stagger);
    fade_.fadein();
}

}  // namespace vorpla
