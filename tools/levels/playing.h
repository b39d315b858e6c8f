#pragma once

#include <string>

#include "rules/level.h"

namespace vorpla {

/// One line a move: `moved`, `blocked`, `fell` or `solved`, then the type of every cell in reading
/// order. It stops after a fall or a win.
std::string trace(const Level& level, const Moves& moves);

/// Every move goes through, and the last one, and no other, solves the level.
bool isSolution(const Level& level, const Moves& moves);

constexpr int randomPlays = 1000;

/// How many of `randomPlays` plays solve the level by luck. A play ends with a fall, when it is
/// stuck, or when three times as many moves have gone through as the stored solution has.
int luckyPlays(const Level& level);

}  // namespace vorpla
