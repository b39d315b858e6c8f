#pragma once

#include <array>

#include "platform/geometry.h"
#include "rules/cell.h"

namespace vorpla {

constexpr int framesPerMove = 4;

/// Where a level's cells lie, in pixels from the centre of the screen. The board spans the width
/// of the screen from its left edge, and may run off the top and the bottom.
struct Layout {
    int lvlspritesizetotaal = 0;  ///< the pitch of the cells
    int lvltussenruimte = 0;      ///< the gap between a picture and each border of its cell
    int lvlspritesize = 0;        ///< the side of a picture
    int lvlstartx = 0;            ///< the centre of the top left cell
    int lvlstarty = 0;
    /// How far a picture slides in each frame of a move, from entry 1 on.
    std::array<double, 1 + framesPerMove> tweenarray{};

    Point centreOf(Cell cell) const;
};

/// Lays out a level of `lvlhoog` rows and `lvlbreed` columns.
Layout initDimensies(int stageWidth, int lvlhoog, int lvlbreed);

}  // namespace vorpla
