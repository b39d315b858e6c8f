#include "levels/annealer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "levels/position_codec.h"
#include "levels/solver.h"

namespace vorpla {
namespace {

/// A search that meets fewer positions for each move of the solution has run down a corridor.
constexpr double positionsPerMove = 4;
/// Temperatures, in the unit of the cost: a loss of that much is accepted about one time in three.
constexpr double hot = 2;
constexpr double cold = 0.2;

bool facesPlayArea(const Grid<CellCode>& codes, Cell cell, Direction direction) {
    while (codes.contains(cell) && codes[cell] >= firstWall) cell = cell.toward(direction);
    return codes.contains(cell) && playCodes.contains(codes[cell]);
}

/// The play area and its inner walls.
std::vector<Cell> looseCells(const Grid<CellCode>& codes) {
    std::vector<Cell> cells = codes.cells();
    std::erase_if(cells, [&](Cell cell) {
        return !std::ranges::all_of(allDirections,
                                    [&](Direction way) { return facesPlayArea(codes, cell, way); });
    });
    return cells;
}

Draft rated(Level level, const AnnealOptions& options) {
    const Search search = solve(level, {.maxPositions = options.maxPositions});
    level.solution = search.solution;

    const auto wanted = static_cast<double>(options.length);
    const auto moves = static_cast<double>(search.solution.size());
    const auto positions = static_cast<double>(search.positions);
    const double miss = std::abs(wanted - moves);
    const double corridor = std::max(0.0, wanted - positions / positionsPerMove);
    const std::size_t sealed = level.cellsWith(playCodes).size() - openCells(level).size();
    return {std::move(level), miss + corridor + static_cast<double>(sealed)};
}

/// Any draft that can be solved beats all that cannot.
bool isBetter(const Draft& draft, const Draft& other) {
    return std::pair(draft.level.solution.empty(), draft.cost) <
           std::pair(other.level.solution.empty(), other.cost);
}

/// Exchanges the codes of two of the cells, and of two that differ where there are such.
Level withSwap(Level level, std::vector<Cell> cells, std::mt19937& random) {
    std::ranges::shuffle(cells, random);
    CellCode& first = level.codes[cells.front()];
    const auto second =
        std::ranges::find_if(cells, [&](Cell cell) { return level.codes[cell] != first; });
    if (second != cells.end()) std::swap(first, level.codes[*second]);
    return level;
}

}  // namespace

Draft anneal(const Level& level, const AnnealOptions& options) {
    const std::vector<Cell> cells = looseCells(level.codes);
    std::mt19937 random(options.seed);
    Draft current = rated(level, options);
    Draft best = current;
    for (int step = 1; step <= options.steps && best.cost > 0; ++step) {
        const double heat = hot * std::pow(cold / hot, static_cast<double>(step) / options.steps);
        const double bearableLoss = std::exponential_distribution(1 / heat)(random);
        Draft next = rated(withSwap(current.level, cells, random), options);
        if (isBetter(next, best)) {
            best = next;
            if (options.progress) options.progress(step, best);
        }
        if (next.cost <= current.cost + bearableLoss) current = std::move(next);
    }
    return best;
}

}  // namespace vorpla
