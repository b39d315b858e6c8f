#include "levels/beam_search.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "levels/estimate.h"
#include "levels/search_tree.h"

namespace vorpla {
namespace {

/// The moves that a position loses each time the number of better ones like it doubles. Without
/// this the beam fills up with variations of one plan.
constexpr double crowding = 3;

/// A position one move beyond the beam.
struct Offer {
    Guess guess;
    SearchTree::Arrival arrival;
    std::size_t number;  ///< of its key
};

void sortBestFirst(std::vector<Offer>& offers) {
    const auto rank = [](const Offer& offer) { return offer.guess.moves; };
    std::ranges::stable_sort(offers, {}, rank);
    std::unordered_map<std::size_t, int> crowds(offers.size());
    for (Offer& offer : offers)
        offer.guess.moves += crowding * std::log2(++crowds[offer.guess.likeness]);
    std::ranges::stable_sort(offers, {}, rank);
}

}  // namespace

Moves beamSearch(const Level& level, const BeamOptions& options) {
    SearchTree tree(level);
    const Estimate estimate = estimateFor(level);
    std::size_t next = 0;
    for (std::size_t moves = 1; moves <= options.maxMoves && next < tree.size(); ++moves) {
        PositionSet keys(tree.keyWords());
        std::vector<Offer> offers;
        const auto offer = [&](const Position& position, const auto& key, auto arrival) {
            if (keys.insert(key)) offers.push_back({estimate(position), arrival, offers.size()});
        };
        for (; next < tree.size(); ++next)
            if (Moves solution = tree.expand(next, offer); !solution.empty()) return solution;

        sortBestFirst(offers);
        for (const Offer& best : offers)
            if (tree.size() < next + options.width) tree.add(keys[best.number], best.arrival);
        if (options.progress) options.progress(moves);
    }
    return {};
}

}  // namespace vorpla
