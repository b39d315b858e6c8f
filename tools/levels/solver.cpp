/*
 * Searches depth by depth, with the tree as its own queue: expanding number `next` appends new
 * positions behind it. A search that gives up is run again with dead ends left out, if
 * `DeadEnds::of` yields a detector.
 */
#include "levels/solver.h"

#include "levels/dead_ends.h"
#include "levels/search_tree.h"

namespace vorpla {
namespace {

constexpr std::size_t positionsPerProgress = 1 << 20;

Search breadthFirst(const Level& level, const SearchOptions& options, DeadEnds* deadEnds) {
    SearchTree tree(level);
    const auto follow = [&](const Position& position, const auto& key, auto arrival) {
        if (deadEnds == nullptr || !deadEnds->isLost(position.grid)) tree.add(key, arrival);
    };
    Search search;
    for (std::size_t next = 0, depthEnd = 1; next < tree.size(); ++next) {
        // At the end of a depth the rest of the tree is exactly the next one: if the start leads
        // to 3 new positions, `depthEnd` goes from 1 to 4.
        if (next == depthEnd) {
            ++search.depthCleared;
            depthEnd = tree.size();
        }
        // Leaves the outcome at its default, `gaveUp`.
        if (tree.size() > options.maxPositions) return search;
        search.solution = tree.expand(next, follow);
        search.positions = tree.size();
        if (!search.solution.empty()) break;
        if (options.progress && (next + 1) % positionsPerProgress == 0) options.progress(search);
    }
    search.outcome = search.solution.empty() ? Search::unsolvable : Search::solved;
    return search;
}

}  // namespace

Search solve(const Level& level, const SearchOptions& options) {
    Search plain = breadthFirst(level, options, nullptr);
    if (plain.outcome != Search::gaveUp) return plain;
    std::optional<DeadEnds> deadEnds = DeadEnds::of(level);
    return deadEnds ? breadthFirst(level, options, &*deadEnds) : plain;
}

}  // namespace vorpla
