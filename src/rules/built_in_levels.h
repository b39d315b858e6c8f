#pragma once

#include "rules/kinds.h"
#include "rules/level.h"

namespace vorpla {

/// The number of the game's last level.
constexpr int endlvl = 50;
constexpr int earlyLevelCount = 11;

/// A level from assets/levels, as built into the program. Numbers start at 1.
Level builtInLevel(Edition edition, int number);

}  // namespace vorpla
