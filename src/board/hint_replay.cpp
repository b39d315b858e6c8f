/*
 * Plays a level's stored solution through the same Board as normal play, paced by the stage's
 * tick. The whole solution is queued at the start, and levelLoop holds each move back for a while.
 * After the win the same counter times the success display and then reports the end.
 */
#include "board/hint_replay.h"

#include "rules/built_in_levels.h"

namespace vorpla {

HintReplay::HintReplay(Stage& stage, const Library& library, int lvl, Action finished)
    : stage_(stage),
      finished_(std::move(finished)),
      board_(stage, library, builtInLevel(Edition::game, lvl)),
      fade_(stage),
      loop_(stage, Event::tick, [this] { levelLoop(); }) {
    board_.swipeArray.assign(board_.level().solution.begin(), board_.level().solution.end());
}

void HintReplay::levelLoop() {
    if (stage_.isdeactivated()) return;
    fade_.step();
    if (!board_.levelsuccess() && !board_.levelmoving()) {
        // Counts 22 down to 0 over 22 idle frames; the next frame sets it back and starts a move.
        // It then stays at 22 while the move runs.
        if (showdelay-- > 0) return;
        showdelay = showdelayspeed;
    }
    board_.moveLevel();
    if (!board_.levelsuccess()) return;

    // The winning frame itself brings the counter to 23 and shows the success display, and 37
    // frames later it reaches 60. The callback may destroy this object, so nothing may follow it.
    ++showdelay;
    if (showdelay == showdelayspeed + 1) board_.toonsuccess();
    if (showdelay == successFrames) runLast(finished_);
}

}  // namespace vorpla
