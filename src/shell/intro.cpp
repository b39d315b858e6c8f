/*
 * Counts active frames in `pauzetel` and hangs the opening on that count: first the adverts, then
 * the song and the skip handler, then `presents1`, and at `lastTick` the handover to the next
 * screen.
 */
#include "shell/intro.h"

namespace vorpla {
namespace {

constexpr int consentTick = 20;
constexpr int songTick = 40;
constexpr int presentsTick = 104;

}  // namespace

Intro::Intro(Stage& stage, const Library& library, Music& music, Adverts& adverts, Action finished)
    : Scene(stage, library, introFrame),
      music_(music),
      adverts_(adverts),
      finished_(std::move(finished)) {
    setVisible("presents1", false);
    on(Event::tick, [this] { PauzekeChecker(); });
}

void Intro::PauzekeChecker() {
    if (stage_.isdeactivated()) return;
    switch (++pauzetel) {
        case consentTick: adverts_.start(); break;
        case songTick:
            music_.startSong(SONGNR_INTRO);
            setVisible("bar1", false);
            on(Event::press, [this] { skipbuttonClickEvent(); });
            break;
        case presentsTick: setVisible("presents1", true); break;
        case lastTick: runLast(finished_); break;
        default: break;
    }
}

void Intro::skipbuttonClickEvent() {
    // The tick handler adds one before it compares, so 169 lets the next active tick reach 170 and
    // end the intro the usual way.
    pauzetel = lastTick - 1;
}

}  // namespace vorpla
