#include <cstdlib>

#include "levels/playing.h"
#include "levels/solver.h"

/// Any text is either refused, or can be played and searched.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace vorpla;
    try {
        const Level level = parseLevel({data, size}, "fuzz");
        trace(level, level.solution);
        const Search search = solve(level, {.maxPositions = 50});
        if (search.outcome == Search::solved && !isSolution(level, search.solution)) std::abort();
    } catch (const LevelError&) {
        return 0;
    }
    return 0;
}
