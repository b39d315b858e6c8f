#pragma once

#include <cstddef>
#include <variant>

#include "rules/cell.h"

namespace vorpla {

class Move;

/// What most pieces may enter, other pieces apart.
constexpr TypeSet passable = TypeSet::below(9);

/// Every mover that has room steps one cell.
struct StepAll {
    TypeSet movers;
    TypeSet enters = passable - movers;
};

/// The pusher steps, and shoves what stands in front of it.
struct Push {
    enum Reach { oneBox, lineOfBoxes };

    CellType pusher = 1;
    TypeSet boxes{2};
    Reach reach = oneBox;
    TypeSet boxEnters = passable - boxes;
    TypeSet pusherEnters = passable - boxes;
};

/// The player never pushes; a box right behind it follows.
struct Pull {
    static constexpr CellType box = 2;
    static constexpr TypeSet enters = passable - TypeSet{box};
};

/// The player must cross every fresh cell in one unbroken walk.
struct Trample {
    static constexpr CellType fresh = 2;
    static constexpr CellType trampled = 3;
};

/// The walker leaves a trail that nothing enters again, and pushes one box at a time.
struct TrailWalker {
    TypeSet open;
    TypeSet boxes;
    CellType trail;
};

/// The skater slides until it is stopped, and collects the pickups on its way.
struct SkateCollect {
    static constexpr CellType pickup = 2;
    static constexpr CellType mark = 3;
    static constexpr CellCode hole = 7;
};

/// The skater slides until it is stopped, and walls up every cell that it leaves.
struct SkateFill {
    static constexpr CellType trail = 10;
};

/// The body follows the head, and grows by a segment with every apple.
struct Snake {
    static constexpr CellType apple = 2;
    /// The type of the segment behind the head. Each further one has the next type.
    static constexpr CellType firstSegment = 11;
    static constexpr std::size_t maxApples = 8;
    static constexpr TypeSet segments =
        TypeSet::below(firstSegment + maxApples) - TypeSet::below(firstSegment);
};

using Rule =
    std::variant<StepAll, Push, Pull, Trample, TrailWalker, SkateCollect, SkateFill, Snake>;

void decide(const StepAll& rule, Move& move);
void decide(const Push& rule, Move& move);
void decide(const Pull& rule, Move& move);
void decide(const Trample& rule, Move& move);
void decide(const TrailWalker& rule, Move& move);
void decide(const SkateCollect& rule, Move& move);
void decide(const SkateFill& rule, Move& move);
void decide(const Snake& rule, Move& move);

}  // namespace vorpla
