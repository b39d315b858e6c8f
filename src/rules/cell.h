#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vorpla {

/// What a level file says of a cell: void, floor, or the object that starts there.
using CellCode = int;
/// What stands in a cell now: void, floor, or the type of the object there.
using CellType = int;

constexpr CellCode voidCell = -1;
constexpr CellCode floorCell = 0;
/// In all kinds but one, the piece that the player steers.
constexpr CellCode playerCell = 1;
/// This code and all above it are walls in every kind.
constexpr CellCode firstWall = 10;

enum Direction : std::uint8_t {
    RICHTING_RECHTS = 1,  ///< right
    RICHTING_LINKS,       ///< left
    RICHTING_OMLAAG,      ///< down
    RICHTING_OMHOOG,      ///< up
};

inline constexpr std::array allDirections{RICHTING_RECHTS, RICHTING_LINKS, RICHTING_OMLAAG,
                                          RICHTING_OMHOOG};

/// The column step of a direction.
constexpr int movx(Direction direction) {
    return static_cast<int>(direction == RICHTING_RECHTS) -
           static_cast<int>(direction == RICHTING_LINKS);
}

/// The row step of a direction.
constexpr int movy(Direction direction) {
    return static_cast<int>(direction == RICHTING_OMLAAG) -
           static_cast<int>(direction == RICHTING_OMHOOG);
}

/// Row 0 is at the top, column 0 at the left.
struct Cell {
    int row = 0;
    int column = 0;

    constexpr Cell toward(Direction direction, int steps = 1) const {
        return {row + steps * movy(direction), column + steps * movx(direction)};
    }

    bool operator==(const Cell&) const = default;
};

/// A set of cell types or cell codes.
class TypeSet {
public:
    constexpr TypeSet() = default;
    constexpr TypeSet(std::initializer_list<CellType> types) {
        for (CellType type : types) bits_ |= bit(type);
    }

    /// Void, floor and every object type under the limit.
    static constexpr TypeSet below(CellType limit) { return fromBits(bit(limit) - 1); }
    static constexpr TypeSet any() { return fromBits(~0U); }

    constexpr bool contains(CellType type) const { return (bits_ & bit(type)) != 0; }

    constexpr TypeSet operator|(TypeSet other) const { return fromBits(bits_ | other.bits_); }
    constexpr TypeSet operator&(TypeSet other) const { return fromBits(bits_ & other.bits_); }
    constexpr TypeSet operator-(TypeSet other) const { return fromBits(bits_ & ~other.bits_); }
    bool operator==(const TypeSet&) const = default;

private:
    static constexpr std::uint32_t bit(CellType type) { return 1U << (type - voidCell); }
    static constexpr TypeSet fromBits(std::uint32_t bits) {
        TypeSet set;
        set.bits_ = bits;
        return set;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace vorpla
