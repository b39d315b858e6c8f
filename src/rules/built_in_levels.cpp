/*
 * Finds an embedded level by edition and number, and parses it.
 */
#include "rules/built_in_levels.h"

#include "embedded/level_files.h"

namespace vorpla {

Level builtInLevel(Edition edition, int number) {
    // Early level 7 gives `early/07.txt`.
    const std::string name = std::string(edition == Edition::early ? "early/" : "") +
                             (number < 10 ? "0" : "") + std::to_string(number) + ".txt";
    return parseLevel(embedded::levelFiles(name), name);
}

}  // namespace vorpla
