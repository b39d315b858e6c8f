/*
 * Replays moves on a puzzle and reports how they fare: as text, as a verdict on a solution, or as
 * a count of random wins. The three share no state, and each starts from a fresh puzzle of the
 * level. All of them check for a win and for a fall as they go.
 */
#include "levels/playing.h"

#include <algorithm>
#include <random>

#include "rules/puzzle.h"

namespace vorpla {
namespace {

bool winsByLuck(Puzzle puzzle, std::size_t moves, std::mt19937& random) {
    for (; moves > 0 && !puzzle.position.die; --moves) {
        auto directions = allDirections;
        std::ranges::shuffle(directions, random);
        // Stops at the first direction that goes through, so blocked tries cost no move. When none
        // does, the play is stuck.
        if (std::ranges::none_of(directions, [&](Direction way) { return puzzle.move(way); }))
            return false;
        if (puzzle.isSolved()) return true;
    }
    return false;
}

}  // namespace

std::string trace(const Level& level, const Moves& moves) {
    Puzzle puzzle(level);
    std::string lines;
    for (Direction move : moves) {
        const bool moved = puzzle.move(move);
        const bool solved = moved && puzzle.isSolved();
        const bool fell = puzzle.position.die;
        if (solved || fell)
            lines += solved ? "solved" : "fell";
        else
            lines += moved ? "moved" : "blocked";
        for (Cell cell : level.codes.cells())
            lines += ' ' + std::to_string(puzzle.grid().typeAt(cell));
        lines += '\n';
        if (solved || fell) break;
    }
    return lines;
}

// An empty list fails even on a level that starts out solved.
bool isSolution(const Level& level, const Moves& moves) {
    Puzzle puzzle(level);
    bool solved = false;
    for (Direction move : moves) {
        if (solved || puzzle.position.die || !puzzle.move(move)) return false;
        solved = puzzle.isSolved();
    }
    return solved;
}

int luckyPlays(const Level& level) {
    const Puzzle start(level);
    std::mt19937 random;  // the default seed, so that a level always gets the same figure
    int wins = 0;
    // The plays share one generator, which makes them differ from each other. A solution of 10
    // moves allows each play 30, and an empty one allows none, so the result is 0.
    for (int play = 0; play < randomPlays; ++play)
        if (winsByLuck(start, 3 * level.solution.size(), random)) ++wins;
    return wins;
}

}  // namespace vorpla
