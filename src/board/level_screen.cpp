/*
 * Runs a level that the player controls, from the first frame to the end of the success display.
 * Each tick either plays a frame, in which swipes go through the board's queue into moves, or
 * counts on towards the end after the win. The owner hears of all this through the callbacks in
 * LevelEvents.
 */
#include "board/level_screen.h"

#include "rules/built_in_levels.h"

namespace vorpla {
namespace {

constexpr int cheerFrame = 45;
/// Whoever brings level 1's pusher here knows how to swipe.
constexpr Cell swipeHintEnd{7, 2};

}  // namespace

// swipes_ refers to the queue inside board_, and the handlers to the buttons in controls_, so
// these are declared first and outlive their users.
LevelScreen::LevelScreen(Stage& stage, const Library& library, int lvl, LevelEvents events)
    : stage_(stage),
      events_(std::move(events)),
      board_(stage, library, builtInLevel(Edition::game, lvl)),
      controls_(stage, library, lvl),
      fade_(stage),
      swipes_(std::in_place, stage, board_.swipeArray),
      handlers_{{
          {stage, *controls_.spr_buttonundo, Event::press, [this] { onUndoClickEvent(); }},
          {stage, *controls_.spr_buttonretry, Event::press, [this] { onRetryClickEvent(); }},
          {stage, *controls_.spr_buttonback, Event::press, events_.onBackClickEvent},
          {stage, *controls_.spr_buttonhint, Event::press, events_.onHintClickEvent},
          {stage, Event::tick, [this] { levelLoop(); }},
      }} {}

void LevelScreen::levelLoop() {
    if (stage_.isdeactivated()) return;
    fade_.step();
    if (board_.levelsuccess())
        celebrate();
    else
        play();
}

void LevelScreen::play() {
    events_.framePlayed();
    // Sampled before the board moves, so that a swipe found now can start in this same frame.
    swipes_->sample();
    if (!board_.moveLevel()) return;

    // In levels without the hint the pointer is already null, and the reset does nothing.
    if (board_.grid().holds(swipeHintEnd, {playerCell})) controls_.spr_swipeicon.reset();
    // Comes before the check for a win, since hasMoves() is false once the level is solved and
    // both buttons then disappear.
    updateButtons();
    if (!board_.levelsuccess()) return;
    // Ends the swipe input, so nothing more is queued during the celebration.
    swipes_.reset();
    events_.solved();
    board_.toonsuccess();
}

void LevelScreen::celebrate() {
    ++successteller;
    if (successteller == cheerFrame) events_.cheer();
    // The count starts in the frame after the win, so the cheer comes at 45 and the end at 60. The
    // callback may destroy this screen and has to be the last thing done.
    if (successteller == successFrames) runLast(events_.finished);
}

void LevelScreen::onUndoClickEvent() {
    board_.undo();
    updateButtons();
}

void LevelScreen::onRetryClickEvent() {
    board_.retry();
    updateButtons();
}

void LevelScreen::updateButtons() const {
    controls_.spr_buttonundo->visible = controls_.spr_buttonretry->visible = board_.hasMoves();
}

}  // namespace vorpla
