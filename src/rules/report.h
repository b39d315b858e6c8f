#pragma once

#include <variant>
#include <vector>

#include "rules/work_grid.h"

namespace vorpla {

struct Slid {
    ObjectId id;
    Direction direction;
    int cells;
    bool operator==(const Slid&) const = default;
};

/// A new object, on top of all others.
struct Made {
    ObjectId id;
    CellType type;
    Cell cell;
    bool operator==(const Made&) const = default;
};

/// The object starts afresh with another type, on top of all others.
struct Retyped {
    ObjectId id;
    CellType type;
    Cell cell;
    bool operator==(const Retyped&) const = default;
};

struct Raised {
    ObjectId id;
    bool operator==(const Raised&) const = default;
};

struct TakenOff {
    ObjectId id;
    bool operator==(const TakenOff&) const = default;
};

/// The object's slide ends on a hole.
struct Fell {
    ObjectId id;
    bool operator==(const Fell&) const = default;
};

using Change = std::variant<Slid, Made, Retyped, Raised, TakenOff, Fell>;

/// What a move did, in the order in which a board must show it.
using Report = std::vector<Change>;

}  // namespace vorpla
