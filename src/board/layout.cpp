/*
 * Turns the stage's width and a level's size into whole pixel positions, and spreads a slide of
 * one cell over the frames of a move.
 */
#include "board/layout.h"

namespace vorpla {
namespace {

constexpr int gapsPerPitch = 16;

// Starts fast and slows to a stop, for times from 0 to duration. With a pitch of 120 the frames
// reach 52.5, 90, 112.5 and 120.
double myEaseOut(double time, double start, double distance, double duration) {
    const double progress = time / duration;
    return -distance * progress * (progress - 2) + start;
}

}  // namespace

Point Layout::centreOf(Cell cell) const {
    return {static_cast<double>(lvlstartx + cell.column * lvlspritesizetotaal),
            static_cast<double>(lvlstarty + cell.row * lvlspritesizetotaal)};
}

Layout initDimensies(int stageWidth, int lvlhoog, int lvlbreed) {
    // Rounds down, and lvlbreed must not be 0. At a width of 1080, nine columns give a pitch of
    // 120, a gap of 7, pictures of 106 and a first centre at -480. Seven columns give 154, which
    // leaves 2 pixels free on the right.
    const int pitch = stageWidth / lvlbreed;
    const int gap = pitch / gapsPerPitch;
    Layout layout{.lvlspritesizetotaal = pitch,
                  .lvltussenruimte = gap,
                  .lvlspritesize = pitch - 2 * gap,
                  .lvlstartx = -((stageWidth - pitch) / 2),
                  .lvlstarty = -((lvlhoog - 1) * pitch / 2)};
    const auto reached = [&](int frame) { return myEaseOut(frame, 0, pitch, framesPerMove); };
    // Stores differences, so that the entries add up to one pitch: 52.5, 37.5, 22.5 and 7.5 make
    // 120.
    for (int frame = 1; frame <= framesPerMove; ++frame)
        layout.tweenarray[static_cast<std::size_t>(frame)] = reached(frame) - reached(frame - 1);
    return layout;
}

}  // namespace vorpla
