#pragma once

#include <array>
#include <vector>

#include "rules/level.h"
#include "rules/work_grid.h"

namespace vorpla {

/// Met in each cell that has one of the codes in the level and holds one of the types in play.
/// Targets come from the level: a piece standing on one hides it in the work grid.
struct Goal {
    TypeSet codes;
    TypeSet types;
};

/// In how many cells a kind's goals must be met.
struct Quota {
    int cells = 0;
    /// One more is needed for every cell of the level that has one of these codes.
    TypeSet perCode{};
    bool orMore = false;
};

struct WinTest {
    Quota quota;
    std::array<Goal, 4> goals;
};

/// A win test worked out for one level.
class Referee {
public:
    Referee(const WinTest& test, const Level& level);

    bool isWon(const WorkGrid& grid) const;

private:
    struct Watch {
        Cell cell;
        TypeSet types;
    };

    std::vector<Watch> watches_;
    int needed_;
    bool orMore_;
};

}  // namespace vorpla
