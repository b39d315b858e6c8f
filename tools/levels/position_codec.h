#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/puzzle.h"

namespace vorpla {

using Word = std::uint64_t;

/// Packs the positions of one level into a few words each, and back.
///
/// Positions that play alike get the same key: object ids are left out, and a target that has been
/// walked over is not told apart from floor unless the rule does so.
class PositionCodec {
public:
    explicit PositionCodec(const Level& level);

    std::size_t keyWords() const { return keyWords_; }

    void pack(const Position& position, std::span<Word> key) const;
    /// Turns a position, and its key, into the one whose key is `to`.
    void change(Position& position, std::span<Word> key, std::span<const Word> to) const;

private:
    Position start_;
    std::vector<Cell> cells_;                ///< those that can ever change
    std::vector<CellType> types_;            ///< by digit
    std::array<std::uint8_t, 32> digits_{};  ///< by type, from void upwards
    bool hasCursor_;
    std::size_t digitBits_;
    std::size_t digitsPerWord_;
    std::size_t keyWords_;
};

constexpr TypeSet playCodes = TypeSet::below(firstWall) - TypeSet{voidCell};

/// The cells that are no walls and that a line of such cells joins to a player.
std::vector<Cell> openCells(const Level& level);

}  // namespace vorpla
