#pragma once

#include <array>
#include <string_view>

#include "rules/kinds.h"

namespace vorpla {

/// What becomes of a kind's pieces when its level is solved.
struct SuccessBlock {
    TypeSet removed;
    /// These turn into the level's success picture.
    TypeSet celebrating;
    /// So does the trample kinds' player, after all others.
    bool cursorCelebrates = false;
};

/// How the levels of one kind are shown.
struct Staging {
    std::string_view kind;
    /// Raised over the rest when the board is built, the second set over the first.
    std::array<TypeSet, 2> lifted;
    SuccessBlock success;
    /// The picture of an object made in play: a trail, a mark, a segment or a trampled cell.
    std::string_view made{};
    /// The picture of a trampled cell that is fresh again.
    std::string_view reverted{};
};

const Staging& stagingOf(const Kind& kind);

}  // namespace vorpla
