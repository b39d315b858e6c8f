/*
 * Replays, solves, rates and generates level files from the command line. `run` binds the
 * arguments to local variables, and parsing then calls the callback of the chosen subcommand,
 * which loads its files, does the work and sets the exit code. Results go to standard output,
 * progress and errors to standard error, so that the results can be redirected. A command's
 * failures travel as exceptions up to `main`, which prints them and returns `badInput`.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "levels/annealer.h"
#include "levels/playing.h"
#include "levels/rating.h"

namespace vorpla {
namespace {

enum ExitCode { success = 0, badInput = 1, noSolution = 2, searchGaveUp = 3 };

Level loadLevel(const std::string& path) {
    constexpr std::streamsize maxBytes = 1 << 20;
    std::ifstream file(path, std::ios::binary);
    // One byte more than is allowed: a file of exactly 1 MiB ends the read early, at 1048576
    // bytes, while a longer one yields 1048577 and is turned away.
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), maxBytes + 1);
    if (file.gcount() > maxBytes) throw LevelError(path + ":1: too large for a level file");
    // A complete read runs into the end of the file, as more was asked for than it holds. Without
    // that flag, opening or reading has failed.
    if (!file.eof()) throw LevelError(path + ":1: the file cannot be read");
    // Drops the zero bytes that the file did not fill, which would otherwise reach the parser.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return parseLevel(text, path);
}

void showProgress(const Search& search) {
    std::cerr << "searching: " << search.positions << " positions, no solution within "
              << search.depthCleared << " moves\n";
}

void showBeamProgress(std::size_t moves) {
    constexpr std::size_t movesPerLine = 5;
    if (moves % movesPerLine == 0) std::cerr << "beam: " << moves << " moves deep\n";
}

void showDraft(int step, const Draft& draft) {
    std::cerr << "step " << step << ": " << draft.level.solution.size() << " moves, cost "
              << draft.cost << '\n';
}

/// Writes a level file, with the kind and the solution ahead of the other keys.
void printLevel(const Level& level) {
    std::cout << "kind " << level.valueOf("kind") << "\nsolution " << lettersOf(level.solution);
    // The two keys written above are skipped here, or they would appear twice.
    for (const auto& [key, value] : level.keys)
        if (key != "kind" && key != "solution") std::cout << '\n' << key << ' ' << value;
    std::cout << '\n';
    // The line break at column 0 starts each row, and before the first row it leaves the blank
    // line between keys and board. This relies on the cells coming row by row.
    for (Cell cell : level.codes.cells())
        std::cout << (cell.column == 0 ? "\n" : "") << characterOf(level.codes[cell]);
    std::cout << '\n';
}

ExitCode traceCommand(const std::string& file, const std::string& letters) {
    const Level level = loadLevel(file);
    const std::optional<Moves> moves = parseMoves(letters);
    if (!moves) throw std::runtime_error("moves are made of R, L, D and U");
    std::cout << trace(level, *moves);
    return success;
}

ExitCode solveCommand(const std::string& file, const SearchOptions& options) {
    const Search search = solve(loadLevel(file), options);
    switch (search.outcome) {
        case Search::solved:
            std::cout << "solution " << lettersOf(search.solution) << " (" << search.solution.size()
                      << " moves, " << search.positions << " positions visited)\n";
            return success;
        case Search::unsolvable:
            std::cout << "no solution (all " << search.positions << " positions visited)\n";
            return noSolution;
        case Search::gaveUp: break;
    }
    // Reached by `gaveUp` alone, as the other outcomes return inside the switch.
    std::cout << "gave up at the limit (" << search.positions << " positions visited, "
              << search.depthCleared << " moves deep)\n";
    return searchGaveUp;
}

ExitCode proveCommand(const std::vector<std::string>& files, const SearchOptions& options,
                      const BeamOptions& beam) {
    std::cout << "| level | kind | stored | shortest | positions | luck | misses |\n"
                 "|---|---|--:|--:|--:|--:|---|\n";
    for (const std::string& file : files) {
        const Level level = loadLevel(file);
        // `rate` measures against the stored length, which means nothing if those moves do not
        // win. The throw ends the command, so later files go unrated.
        if (!isSolution(level, level.solution))
            throw std::runtime_error(file + ": the stored solution does not solve the level");
        const std::string rating = rate(level, options, beam);
        // The flush shows each finished row at once, as the search for the next file may take
        // long.
        std::cout << "| " << file << " | " << level.valueOf("kind") << " | "
                  << level.solution.size() << " | " << rating << " |\n"
                  << std::flush;
    }
    return success;
}

ExitCode annealCommand(const std::string& file, const AnnealOptions& options) {
    const Draft best = anneal(loadLevel(file), options);
    // Printed whatever its cost, so a draft that falls short can still be used; the exit code
    // tells the two cases apart.
    printLevel(best.level);
    if (best.cost == 0) return success;
    std::cerr << "gave up: this is the best draft, at cost " << best.cost << '\n';
    return searchGaveUp;
}

int run(int argc, char** argv) {
    CLI::App app("Plays, solves and rates Vorpla levels with the game's own rules.",
                 "vorpla-levels");
    // Exactly one subcommand, so a single callback decides `exitCode`.
    app.require_subcommand(1);

    // The callbacks hold references to these locals and run during the parse below, so the
    // variables must live in this scope.
    ExitCode exitCode = success;
    std::string file;
    std::string letters;
    std::vector<std::string> files;
    SearchOptions options{.progress = showProgress};
    BeamOptions beam{.progress = showBeamProgress};
    // `solve` and `prove` share this option and its variable. The upper bound keeps position
    // numbers within the 32 bits that `SearchTree` gives them. `capture_default_str` reads the
    // variable when it is called, so defaults must be set before.
    const auto addLimit = [&](CLI::App* command) {
        command->add_option("--limit", options.maxPositions, "Give up after this many positions")
            ->check(CLI::Range(1, 2'000'000'000))
            ->capture_default_str();
    };

    CLI::App* tracing = app.add_subcommand("trace", "Print the outcome and the board of each move");
    tracing->add_option("FILE", file, "A level file")->required();
    tracing->add_option("MOVES", letters, "A run of R, L, D and U")->required();
    tracing->callback([&] { exitCode = traceCommand(file, letters); });

    CLI::App* solving = app.add_subcommand(
        "solve", "Find a shortest solution (exit 2: there is none; exit 3: gave up)");
    solving->add_option("FILE", file, "A level file")->required();
    addLimit(solving);
    solving->callback([&] { exitCode = solveCommand(file, options); });

    CLI::App* proving = app.add_subcommand("prove", "Rate levels and their stored solutions");
    proving->add_option("FILE", files, "Level files")->required();
    addLimit(proving);
    proving->add_option("--beam", beam.width, "Beyond the limit, follow this many positions a move")
        ->type_name("WIDTH")
        ->check(CLI::Range(1, 5'000'000))
        ->capture_default_str();
    proving->callback([&] { exitCode = proveCommand(files, options, beam); });

    // Has a `maxPositions` of its own, apart from the one that `addLimit` binds, since here the
    // limit holds for each draft.
    AnnealOptions wish{.progress = showDraft};
    CLI::App* annealing = app.add_subcommand(
        "anneal", "Rearrange pieces and inner walls into a puzzle (exit 3: it falls short)");
    annealing->add_option("FILE", file, "A level file with the outline and the pieces")->required();
    annealing->add_option("--length", wish.length, "The moves of the shortest solution")
        ->check(CLI::Range(1, 1000))
        ->required();
    annealing->add_option("--seed", wish.seed, "Each seed gives its own level")
        ->capture_default_str();
    annealing->add_option("--steps", wish.steps, "Try this many drafts")
        ->check(CLI::Range(0, 2'000'000'000))
        ->capture_default_str();
    annealing->add_option("--limit", wish.maxPositions, "Give a draft up after this many positions")
        ->check(CLI::Range(1, 2'000'000'000))
        ->capture_default_str();
    annealing->callback([&] { exitCode = annealCommand(file, wish); });

    // Runs the chosen callback. On a help request or a bad argument the macro returns CLI11's own
    // code from `run`; exceptions of other kinds pass through to `main`.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}

}  // namespace
}  // namespace vorpla

int main(int argc, char** argv) {
    try {
        const int exitCode = vorpla::run(argc, argv);
        // A failed write leaves the stream in an error state, so this one check also covers what
        // was printed earlier. Without it, a full disk could still end in `success`.
        if (!std::cout.flush()) throw std::runtime_error("cannot write the output");
        return exitCode;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return vorpla::badInput;
    }
}
