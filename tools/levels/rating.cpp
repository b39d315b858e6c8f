/*
 * Turns a level and its stored solution into the last cells of a table row, naming the tests that
 * the level misses. A breadth-first search runs first; when it ends without a solution, a beam
 * search stands in, together with a replay that looks for repeated positions. Both branches feed
 * one list of misses, which the checks on search size and luck then extend.
 */
#include "levels/rating.h"

#include <sstream>

#include "levels/playing.h"
#include "levels/position_set.h"

namespace vorpla {
namespace {

// Each position is packed before its move, so the start counts and the position after the last
// move does not.
bool repeatsPosition(const Level& level) {
    const PositionCodec codec(level);
    PositionSet seen(codec.keyWords());
    std::vector<Word> key(codec.keyWords());
    Puzzle puzzle(level);
    for (Direction move : level.solution) {
        codec.pack(puzzle.position, key);
        if (!seen.insert(key)) return true;
        puzzle.move(move);
    }
    return false;
}

}  // namespace

std::string rate(const Level& level, const SearchOptions& options, BeamOptions beam) {
    constexpr std::size_t minPositionsPerMove = 4;
    constexpr double maxLuckPercent = 2;
    /// Without a proof, a solution that is shorter by up to a fifth is let pass.
    constexpr std::size_t slackDivisor = 5;

    const std::size_t stored = level.solution.size();
    const Search search = solve(level, options);
    const double luck = 100.0 * luckyPlays(level) / randomPlays;
    std::ostringstream cells;
    std::string misses;
    const auto missIf = [&](bool missed, const std::string& target) {
        if (missed) misses += (misses.empty() ? "" : ", ") + target;
    };

    if (search.outcome == Search::solved) {
        cells << search.solution.size();
        missIf(search.solution.size() < stored, "shortcut");
    } else {
        beam.maxMoves = 2 * stored;
        const std::size_t found = beamSearch(level, beam).size();
        const bool repeats = repeatsPosition(level);
        cells << "over " << search.depthCleared << "; beam "
              << (found > 0 ? std::to_string(found) : "none")
              << (repeats ? "; repeats" : "; no repeat");
        // With 23 moves stored the slack is 23 / 5 = 4, so a beam solution of 18 moves counts as a
        // shortcut and one of 19 does not.
        missIf(found > 0 && found + stored / slackDivisor < stored, "shortcut");
        missIf(repeats, "repeat");
    }
    missIf(search.positions < minPositionsPerMove * stored, "corridor");
    missIf(luck > maxLuckPercent, "luck");
    cells << " | " << search.positions << " | " << luck << " % | "
          << (misses.empty() ? "none" : misses);
    return cells.str();
}

}  // namespace vorpla
