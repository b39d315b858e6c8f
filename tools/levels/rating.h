#pragma once

#include <string>

#include "levels/beam_search.h"
#include "levels/solver.h"

namespace vorpla {

/// How good a puzzle a level is, as the cells `shortest | positions | luck | misses` of a table.
/// docs/levels.md explains them.
std::string rate(const Level& level, const SearchOptions& options, BeamOptions beam);

}  // namespace vorpla
