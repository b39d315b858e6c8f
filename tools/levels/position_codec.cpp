/*
 * Packs the cells that play can change as small digits in 64-bit words, and turns one position
 * into another by rewriting only cells whose digits differ. The constructor settles the layout:
 * the cell order comes from openCells, and each type that matters to the rule gets a digit.
 * Packing and restoring must both follow that layout.
 */
#include "levels/position_codec.h"

#include <algorithm>
#include <bit>

#include "rules/kinds.h"

namespace vorpla {
namespace {

constexpr std::size_t wordBits = 64;
constexpr CellType typeLimit = 23;
/// Restoring a position makes new objects and drops none, so the grid is renewed now and then.
constexpr int objectLimit = 4096;

/// What a family makes of the cell types, beyond those that a level starts with.
struct Traits {
    // Types that share digit 0 with floor, and so come back as floor.
    TypeSet likeFloor;
    // Types that play can put on the board. They need digits even when no open cell starts with
    // one.
    TypeSet made;
};

Traits traitsOf(const StepAll& rule) {
    return {rule.enters, {}};
}
Traits traitsOf(const Push& rule) {
    // A type that only the boxes or only the pusher may enter still affects play, so it keeps its
    // own digit.
    return {(rule.boxEnters & rule.pusherEnters) - TypeSet{rule.pusher}, {}};
}
Traits traitsOf(const Pull&) {
    return {Pull::enters - TypeSet{playerCell}, {}};
}
Traits traitsOf(const Trample&) {
    return {{}, {Trample::fresh, Trample::trampled}};
}
Traits traitsOf(const TrailWalker& rule) {
    const bool collects = rule.boxes == TypeSet{};
    return {collects ? TypeSet{} : rule.open - rule.boxes - TypeSet{playerCell}, {rule.trail}};
}
Traits traitsOf(const SkateCollect&) {
    return {passable - TypeSet{playerCell, SkateCollect::pickup}, {}};
}
Traits traitsOf(const SkateFill&) {
    return {{}, {SkateFill::trail}};
}
Traits traitsOf(const Snake&) {
    return {{}, Snake::segments};
}

std::size_t indexOf(CellType type) {
    return static_cast<std::size_t>(type - voidCell);
}

}  // namespace

// Floods breadth first, with the result list as its own queue. The place of each cell in a key
// depends on this order, which is the same each time for a level.
std::vector<Cell> openCells(const Level& level) {
    std::vector<Cell> cells = level.cellsWith(playersOf(*level.kind));
    Grid<char> seen(level.codes.rows(), level.codes.columns());
    for (Cell cell : cells) seen[cell] = 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (Direction direction : allDirections) {
            const Cell next = cells[i].toward(direction);
            if (!seen.contains(next) || seen[next] || level.codes[next] >= firstWall) continue;
            seen[next] = 1;
            cells.push_back(next);
        }
    }
    return cells;
}

PositionCodec::PositionCodec(const Level& level)
    : start_(Puzzle(level).position),
      cells_(openCells(level)),
      types_{floorCell},
      hasCursor_(std::holds_alternative<Trample>(level.kind->rule)) {
    const Traits traits = std::visit([](auto& rule) { return traitsOf(rule); }, level.kind->rule);
    TypeSet met = traits.made;
    for (Cell cell : cells_) met = met | TypeSet{level.codes[cell]};
    const TypeSet distinct = met - traits.likeFloor - TypeSet{floorCell};
    for (CellType type = voidCell; type < typeLimit; ++type) {
        if (!distinct.contains(type)) continue;
        digits_[indexOf(type)] = static_cast<std::uint8_t>(types_.size());
        types_.push_back(type);
    }
    // With 5 types a digit takes 3 bits, a word holds 21 digits, and 50 cells need 3 words.
    digitBits_ = static_cast<unsigned>(std::bit_width(types_.size() - 1));
    digitsPerWord_ = wordBits / digitBits_;
    keyWords_ = (cells_.size() + digitsPerWord_ - 1) / digitsPerWord_ + (hasCursor_ ? 1 : 0);
}

void PositionCodec::pack(const Position& position, std::span<Word> key) const {
    for (std::size_t first = 0, w = 0; first < cells_.size(); first += digitsPerWord_, ++w) {
        Word word = 0;
        // Runs backwards so that the first cell lands in the lowest bits: digits 1 and then 4, at
        // 3 bits each, give 4 * 8 + 1 = 33.
        for (std::size_t i = std::min(first + digitsPerWord_, cells_.size()); i-- > first;)
            word = word << digitBits_ | digits_[indexOf(position.grid.typeAt(cells_[i]))];
        key[w] = word;
    }
    if (hasCursor_) key.back() = std::bit_cast<Word>(position.cursor);
}

// The key passed in must be that of the position, because cells are compared by key alone and a
// stale key would leave some unchanged.
void PositionCodec::change(Position& position, std::span<Word> key,
                           std::span<const Word> to) const {
    const Word digitMask = (Word{1} << digitBits_) - 1;
    for (std::size_t first = 0, w = 0; first < cells_.size(); first += digitsPerWord_, ++w) {
        // The lowest differing bit leads to the digit: with 3-bit digits, bit 7 lies in digit 2,
        // at shift 6. The whole digit is then cleared, since several of its bits may differ.
        for (Word differs = key[w] ^ to[w]; differs != 0;) {
            const std::size_t digit = static_cast<unsigned>(std::countr_zero(differs)) /
                                      static_cast<unsigned>(digitBits_);
            const std::size_t shift = digit * digitBits_;
            position.grid.make(cells_[first + digit], types_[to[w] >> shift & digitMask]);
            differs &= ~(digitMask << shift);
        }
    }
    if (hasCursor_) position.cursor = std::bit_cast<Cell>(to.back());
    // Keys do not record a fall, so a restored position counts as not fallen.
    position.die = false;
    std::ranges::copy(to, key.begin());

    if (position.grid.objectCount() < objectLimit) return;
    // Cells outside the open ones never change, so the starting grid already has them right.
    WorkGrid renewed = start_.grid;
    for (Cell cell : cells_) renewed.make(cell, position.grid.typeAt(cell));
    position.grid = renewed;
}

}  // namespace vorpla
