/*
 * Measures three costs with Google Benchmark: the slowest frames of the game, an undo late in a
 * long run of moves, and the level solver. The frame benchmark drives a whole Game, paints it on a
 * canvas and reports a counter of its own for each phase. The other two work on a Board and on the
 * solver directly, and paint nothing.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "levels/solver.h"
#include "platform/sdl/canvas.h"
#include "support/game.h"

namespace vorpla {
namespace {

constexpr Extent phone{1080, 1920};
constexpr int fadeFrames = 5;

/// The slowest of a run of steps. Each step counts with its best time over all repeats of the run,
/// which leaves out what other programs cost it.
class Slowest {
public:
    // Has to come before each repeat, so that the steps are counted from 0 again and meet their
    // own earlier times.
    void restart() { next_ = 0; }

    // Steps are matched by position alone, so every repeat must time the same steps in the same
    // order. If step 0 takes 3, 2 and 4 ms over three repeats and step 1 takes 5, 6 and 5, the
    // bests are 2 and 5, and milliseconds() gives 5.
    void time(const auto& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::milli> taken =
            std::chrono::steady_clock::now() - start;
        if (next_ == best_.size()) best_.push_back(taken.count());
        best_[next_] = std::min(best_[next_], taken.count());
        ++next_;
    }

    // Needs at least one timed step, as an empty range has no maximum.
    double milliseconds() const { return std::ranges::max(best_); }

private:
    std::vector<double> best_;
    std::size_t next_ = 0;
};

/// Plays all fifty levels with the software renderer, each from an empty picture cache.
void SlowestFrames(benchmark::State& state) {
    std::map<std::string, Slowest> slowest;
    for ([[maybe_unused]] auto repeat : state) {
        for (auto& phase : slowest) phase.second.restart();
        for (int lvl = 1; lvl <= endlvl; ++lvl) {
            Game game(atLevel(lvl));
            sdl::Canvas canvas(phone);
            const auto frames = [&](const char* phase, int count) {
                for (int frame = 0; frame < count; ++frame)
                    slowest[phase].time([&] {
                        game.tick();
                        canvas.painter().paint(game.stage);
                    });
            };
            game.skipIntro();
            // Painted outside the timing, so that the start step does not also pay for the first
            // paint of a new canvas.
            canvas.painter().paint(game.stage);
            slowest["start_ms"].time([&] {
                game.press("buttonplay");
                game.tick();
                canvas.painter().paint(game.stage);
            });
            // The start step has already ticked once, which leaves four of the five frames.
            frames("fade_ms", fadeFrames - 1);
            const Moves& solution = game.board().level().solution;
            for (Direction move : solution) game.swipe(move);
            // The winning move completes in its fourth frame. With ten moves, 39 frames count as
            // play, and the fortieth, which also sets up the success display, opens the next
            // phase.
            frames("play_ms", framesPerMove * static_cast<int>(solution.size()) - 1);
            frames("success_ms", successFrames);
        }
    }
    for (const auto& [phase, steps] : slowest) state.counters[phase] = steps.milliseconds();
}
// The fixed count gives Slowest three times per step to choose the best from.
BENCHMARK(SlowestFrames)->Iterations(3)->Unit(benchmark::kSecond);

/// In the level given, after random moves that never solve it.
void UndoAfter10000Moves(benchmark::State& state) {
    const Level level = builtInLevel(Edition::game, static_cast<int>(state.range(0)));
    Player player;
    Board board(player.stage, library(), level);
    Puzzle puzzle(level);
    // Default seeded, so each run plays the same moves.
    std::mt19937 random;
    // One extra move for each timed undo keeps the history long enough: with 20 iterations 10,020
    // moves are played, the first undo replays 10,019 of them and the last 10,000.
    for (int moves = 0; moves < 10'000 + state.max_iterations;) {
        const Direction move = allDirections[random() % allDirections.size()];
        // Tried on a copy, so that a blocked or solving move leaves the real position as it was
        // and is drawn again.
        Puzzle next = puzzle;
        if (!next.move(move) || next.isSolved()) continue;
        puzzle = next;
        // moveLevel() is true only in the last frame of a move, so the loop below ticks this one
        // to its end. It relies on the trial above: a refused swipe would leave the queue empty
        // and the loop would never end.
        board.swipeArray.push_back(move);
        while (!board.moveLevel()) continue;
        ++moves;
    }
    for ([[maybe_unused]] auto repeat : state) board.undo();
}
BENCHMARK(UndoAfter10000Moves)
    ->Arg(3)
    ->Arg(9)
    ->Arg(42)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void SolveStepAll9x9(benchmark::State& state) {
    // Nine rows of nine cells, parted by spaces; the space that ends the first literal keeps the
    // fifth and sixth rows apart.
    const Level level = levelOf("moveAll1Inplace",
                                "AAAAAAAAA A1..2...A A...A.1.A A.3....3A A..2A...A "
                                "A1...3..A A..A..2.A A3..1..3A AAAAAAAAA");
    std::size_t positions = 0;
    for ([[maybe_unused]] auto repeat : state) positions += solve(level).positions;
    // As a rate, the total over all repeats is divided by the time taken, which gives positions
    // per second.
    state.counters["positions"] = {static_cast<double>(positions), benchmark::Counter::kIsRate};
}
BENCHMARK(SolveStepAll9x9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorpla
