#pragma once

#include "levels/position_set.h"

namespace vorpla {

/// The positions that a search has reached, each with the move that first led there.
/// Number 0 is the level's start.
class SearchTree {
public:
    struct Arrival {
        std::uint32_t from;
        Direction move;
    };

    explicit SearchTree(const Level& level);

    std::size_t size() const { return positions_.size(); }
    std::size_t keyWords() const { return codec_.keyWords(); }

    /// False when the position was there already.
    bool add(std::span<const Word> key, Arrival arrival);

    /// Shows `visit(position, key, arrival)` each position that is one move on, falls apart.
    /// Gives the whole solution as soon as one of those moves wins.
    Moves expand(std::size_t from, auto visit) {
        for (Direction move : allDirections) {
            codec_.change(puzzle_.position, key_, positions_[from]);
            if (!puzzle_.move(move)) continue;
            codec_.pack(puzzle_.position, key_);
            const Arrival arrival{static_cast<std::uint32_t>(from), move};
            if (!puzzle_.position.die) visit(puzzle_.position, key_, arrival);
            if (puzzle_.isSolved()) return pathOf(arrival);
        }
        return {};
    }

private:
    Moves pathOf(Arrival arrival) const;

    Puzzle puzzle_;
    PositionCodec codec_;
    /// The key of the position that `puzzle_` is in.
    std::vector<Word> key_;
    PositionSet positions_;
    std::vector<Arrival> arrivals_;
};

}  // namespace vorpla
