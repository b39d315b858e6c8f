#include "levels/estimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "levels/position_codec.h"
#include "rules/kinds.h"

namespace vorpla {
namespace {

Cell operator-(Cell a, Cell b) {
    return {a.row - b.row, a.column - b.column};
}

/// For pieces that all step at once. Bringing them home together is cheap; the work lies in
/// shifting them against each other, so what counts is how much their ways home differ.
class FormationEstimate {
public:
    explicit FormationEstimate(const Level& level)
        : cells_(level.cellsWith(TypeSet::below(firstWall))) {
        for (const Goal& goal : level.kind->winTest.goals)
            if (goal.types != TypeSet{})
                teams_.push_back({goal.types, level.cellsWith(goal.codes)});
    }

    Guess operator()(const Position& position) {
        ways_.clear();
        for (const Team& team : teams_) addWays(team, position.grid);
        if (ways_.empty()) return {};
        const Cell shared{median(&Cell::row), median(&Cell::column)};
        Guess guess{.moves = movesPerSharedCell * lengthOf(shared)};
        guess.note(shared);
        for (Cell way : ways_) guess.moves += movesPerStray * std::sqrt(lengthOf(way - shared));
        return guess;
    }

private:
    static constexpr double movesPerSharedCell = 0.5;
    /// For a piece one cell out of formation. Further cells cost less: it is at a wall by then.
    static constexpr double movesPerStray = 12;

    struct Team {
        TypeSet types;
        std::vector<Cell> targets;
    };

    static int lengthOf(Cell way) { return std::abs(way.row) + std::abs(way.column); }

    /// Pairs pieces with targets, and swaps partners while that lowers the sum of the squared ways.
    /// Only with squares is the pairing the same wherever the formation stands.
    void addWays(const Team& team, const WorkGrid& grid) {
        pieces_.clear();
        for (Cell cell : cells_)
            if (team.types.contains(grid.typeAt(cell))) pieces_.push_back(cell);
        const std::size_t pairs = std::min(pieces_.size(), team.targets.size());
        for (bool swapped = true; std::exchange(swapped, false);) {
            for (std::size_t i = 0; i < pairs; ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    const Cell a = pieces_[i] - pieces_[j];
                    const Cell b = team.targets[i] - team.targets[j];
                    if (a.row * b.row + a.column * b.column >= 0) continue;
                    std::swap(pieces_[i], pieces_[j]);
                    swapped = true;
                }
            }
        }
        for (std::size_t i = 0; i < pairs; ++i) ways_.push_back(team.targets[i] - pieces_[i]);
    }

    int median(int Cell::* axis) {
        sorted_ = ways_;
        const auto middle = sorted_.begin() + std::ssize(sorted_) / 2;
        std::ranges::nth_element(sorted_, middle, {}, axis);
        return *middle.*axis;
    }

    std::vector<Cell> cells_;
    std::vector<Team> teams_;
    std::vector<Cell> pieces_, ways_, sorted_;  ///< kept between calls to spare the allocator
};

/// For one player with errands: pickups to collect, or boxes to bring home. It adds up the pushes
/// and a tree of walks that joins all errands, both round the walls and the trail as they now
/// stand.
class ErrandEstimate {
public:
    explicit ErrandEstimate(const Level& level)
        : level_(&level),
          cells_(openCells(level)),
          open_(level.codes.rows(), level.codes.columns()),
          floods_(level.codes.rows(), level.codes.columns()) {
        if (const auto* rule = std::get_if<TrailWalker>(&level.kind->rule))
            walkable_ = walkable_ - TypeSet{rule->trail};
    }

    Guess operator()(const Position& position) {
        const TypeSet players = playersOf(*level_->kind);
        const bool hasCursor = std::holds_alternative<Trample>(level_->kind->rule);
        Guess guess;
        errands_.clear();
        joined_.clear();
        for (Cell cell : cells_)
            open_[cell] = walkable_.contains(position.grid.typeAt(cell)) ? 1 : 0;
        for (Cell cell : cells_) {
            const CellType type = position.grid.typeAt(cell);
            if (hasCursor ? cell == position.cursor : players.contains(type))
                joined_.push_back(cell);
            for (const Goal& goal : level_->kind->winTest.goals)
                if (goal.types.contains(type)) guess.moves += addErrand(cell, goal);
        }
        for (Cell cell : joined_) guess.note(cell);
        for (const Errand& errand : errands_) guess.note(errand.start);
        guess.moves += joinErrands();
        return guess;
    }

private:
    /// The price of an errand that is cut off. Such a position goes last, but it is not dropped:
    /// some rules open the way again.
    static constexpr int cutOff = 1000;
    /// The player walks round a box to turn it.
    static constexpr int stepsPerTurn = 2;

    struct Errand {
        Cell start;
        Cell end;
    };

    struct Reach {
        Cell cell;
        int moves;
    };

    enum class Gait { walk, push };

    /// Gives the moves that the errand itself takes.
    int addErrand(Cell piece, const Goal& goal) {
        if (goal.codes == TypeSet::any()) {
            errands_.push_back({piece, piece});
            return 0;
        }
        const Reach home = nearest({&piece, 1}, Gait::push, [&](Cell cell) {
            return goal.codes.contains(level_->codes[cell]);
        });
        if (home.moves > 0) errands_.push_back({piece, home.cell});
        const bool turns = home.cell.row != piece.row && home.cell.column != piece.column;
        return home.moves + (turns ? stepsPerTurn : 0);
    }

    int joinErrands() {
        int moves = 0;
        while (!errands_.empty()) {
            const auto errandAt = [&](Cell cell) {
                return std::ranges::find(errands_, cell, &Errand::start);
            };
            const Reach next = nearest(joined_, Gait::walk,
                                       [&](Cell cell) { return errandAt(cell) != errands_.end(); });
            moves += next.moves;
            if (next.moves == cutOff) break;
            const auto errand = errandAt(next.cell);
            joined_.push_back(errand->end);
            errands_.erase(errand);
        }
        return moves;
    }

    template <class Wanted>
    Reach nearest(std::span<const Cell> starts, Gait gait, Wanted wanted) {
        const auto isOpen = [&](Cell cell) { return open_.contains(cell) && open_[cell]; };
        ++flood_;
        queue_.clear();
        for (Cell start : starts) queue_.push_back({start, 0});
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            const auto [cell, moves] = queue_[i];
            if (wanted(cell)) return queue_[i];
            for (Direction way : allDirections) {
                const Cell next = cell.toward(way);
                if (!isOpen(next) || floods_[next] == flood_) continue;
                if (gait == Gait::push && !isOpen(cell.toward(way, -1))) continue;
                floods_[next] = flood_;
                queue_.push_back({next, moves + 1});
            }
        }
        return {.cell = {}, .moves = cutOff};
    }

    const Level* level_;
    std::vector<Cell> cells_;
    TypeSet walkable_ = TypeSet::below(firstWall);
    Grid<std::uint8_t> open_;
    /// The number of the latest flood that has reached each cell.
    Grid<std::size_t> floods_;
    std::size_t flood_ = 0;
    std::vector<Errand> errands_;
    std::vector<Cell> joined_;
    std::vector<Reach> queue_;
};

}  // namespace

Estimate estimateFor(const Level& level) {
    if (std::holds_alternative<StepAll>(level.kind->rule)) return FormationEstimate(level);
    return ErrandEstimate(level);
}

}  // namespace vorpla
