/*
 * Keeps the arrivals in step with the numbered positions, so that a winning move can be traced
 * back to the start.
 */
#include "levels/search_tree.h"

#include <algorithm>

namespace vorpla {

SearchTree::SearchTree(const Level& level)
    : puzzle_(level), codec_(level), key_(keyWords()), positions_(keyWords()) {
    codec_.pack(puzzle_.position, key_);
    add(key_, {});
}

bool SearchTree::add(std::span<const Word> key, Arrival arrival) {
    if (!positions_.insert(key)) return false;
    arrivals_.push_back(arrival);
    return true;
}

Moves SearchTree::pathOf(Arrival arrival) const {
    Moves path{arrival.move};
    // Number 0 has only a placeholder arrival, so the walk stops before reading it.
    while (arrival.from != 0) {
        arrival = arrivals_[arrival.from];
        path.push_back(arrival.move);
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace vorpla
