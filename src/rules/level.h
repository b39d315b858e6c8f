#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/grid.h"

namespace vorpla {

struct Kind;

using Moves = std::vector<Direction>;

/// A level as its file gives it. Play never changes it.
struct Level {
    static constexpr int maxRows = 22;
    static constexpr int maxColumns = 20;

    const Kind* kind = nullptr;
    Grid<CellCode> codes;
    Moves solution;
    /// Every `key value` line of the file. The rules leave the level's look to the board.
    std::map<std::string, std::string, std::less<>> keys;

    /// In reading order.
    std::vector<Cell> cellsWith(TypeSet wanted) const;
    /// Empty for a key that the file lacks.
    std::string_view valueOf(std::string_view key) const;
};

/// Its message reads `file:line: reason`.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Checks the whole text, and throws a LevelError for its first fault.
Level parseLevel(std::string_view text, std::string_view fileName);

/// Reads a run of the letters R, L, D and U.
std::optional<Moves> parseMoves(std::string_view letters);
std::string lettersOf(const Moves& moves);

/// The character that stands for a code in a level file.
char characterOf(CellCode code);

}  // namespace vorpla
