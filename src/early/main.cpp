/*
 * Plays one level at a time and builds the next once a level is won. Each tick reaches
 * `levelLoop`, which samples the swipes, lets the board move and then sets the undo button's
 * visibility. When the board reports success the swipes are dropped, and later ticks only count
 * frames until `finished_` runs. That action replaces the very `LevelScreen` whose tick is
 * running, so nothing may touch the screen after it.
 */
#include "early/main.h"

#include "board/controls.h"
#include "rules/built_in_levels.h"

namespace vorpla::early {
namespace {

// Lies outside the cycle: winning it makes `lvl_` 12, which exceeds 5 and so becomes 1. From then
// on levels 1 to 5 repeat.
constexpr int openingLevel = 11;
/// The highest level of the cycle.
constexpr int hoogstelvl = 5;

/// As a share of the screen's width.
constexpr double undoWidth = 1 / 8.0;
/// From the screen's corner to the button's centre, as a share of its size.
constexpr double undoMargin = 1.25;

/// Two kinds celebrate otherwise than in the game.
SuccessBlock successBlockOf(const Kind& kind) {
    if (kind.name == "coverTargets") return {.removed = {}, .celebrating = {playerCell}};
    if (kind.name == "trample") return {};
    return stagingOf(kind).success;
}

}  // namespace

std::string gettekstlevel(int lvl) {
    // 7 becomes "007", while a number of three or more digits stays as it is.
    std::string digits = std::to_string(lvl);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return digits;
}

// The order of the members matters: `swipes_` refers to `board_.swipeArray`, and the handlers,
// declared last, go first on destruction, before the board and sprites that they use.
LevelScreen::LevelScreen(Stage& stage, const Library& library, int lvl, Action finished)
    : finished_(std::move(finished)),
      board_(stage, library, builtInLevel(Edition::early, lvl)),
      spr_leveltekst(showLabel(stage, library, gettekstlevel(lvl))),
      spr_buttonundo(library.makeClip("button_undo")),
      swipes_(std::in_place, stage, board_.swipeArray),
      undoClick_(stage, *spr_buttonundo, Event::click, [this] { onUndoClickEvent(); }),
      loop_(stage, Event::tick, [this] { levelLoop(); }) {
    spr_leveltekst->position.y = spr_leveltekst->height();
    spr_buttonundo->scaleToWidth(stage.stageWidth * undoWidth);
    spr_buttonundo->position = {stage.stageWidth - undoMargin * spr_buttonundo->width(),
                                stage.stageHeight - undoMargin * spr_buttonundo->height()};
    spr_buttonundo->visible = false;
    stage.root.addChild(*spr_buttonundo);
}

void LevelScreen::levelLoop() {
    if (board_.levelsuccess()) {
        if (++successteller == successFrames) runLast(finished_);
        return;
    }
    swipes_->sample();
    board_.moveLevel();
    spr_buttonundo->visible = board_.hasMoves();
    if (!board_.levelsuccess()) return;
    // No more directions can be queued by swipes while the win is celebrated.
    swipes_.reset();
    board_.toonsuccess(successBlockOf(*board_.level().kind));
}

void LevelScreen::onUndoClickEvent() {
    board_.undo();
    spr_buttonundo->visible = board_.hasMoves();
}

Main::Main(Stage& stage, const Library& library)
    : stage_(stage), library_(library), lvl_(openingLevel) {
    initMainGameLevel();
}

void Main::initMainGameLevel() {
    // `emplace` destroys the old screen, with its stored copy of this action, before it builds the
    // new one. `runLast` runs a copy of its own, so the action outlives that.
    level_.emplace(stage_, library_, lvl_, [this] {
        if (++lvl_ > hoogstelvl) lvl_ = 1;
        initMainGameLevel();
    });
}

}  // namespace vorpla::early
