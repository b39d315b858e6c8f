/*
 * Turns the text of a level file into a checked Level, and converts moves and cell codes to and
 * from their letters. parseLevel hands the text to readLevel, which splits it into numbered lines,
 * reads the keys up to the first empty line and the grid after it, and then checks the pieces.
 * Each step throws a Fault with a line number at the first thing wrong, and parseLevel adds the
 * file name. The order matters: the piece check needs both the kind from the keys and the codes
 * from the grid.
 */
#include "rules/level.h"

#include <algorithm>
#include <span>

#include "rules/kinds.h"

namespace vorpla {
namespace {

// Must keep the order of allDirections, since parseMoves uses an index found here as an index
// there. lettersOf relies on the directions counting up from RICHTING_RECHTS in the same order.
constexpr std::string_view moveLetters = "RLDU";
/// The character of every code from void upwards. Codes 14 to 19 have none.
constexpr std::string_view cellCharacters = "-.123456789ABCD      XYZ";
/// Some editors begin a file with it.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Line {
    int number = 0;
    std::string_view text;
};

struct Fault {
    int line = 0;
    std::string reason;
};

std::vector<Line> linesOf(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, and min then keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Taken as unsigned because bytes from 0x80 up could be negative as plain char, and would
        // then pass for control characters.
        const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
        if (std::ranges::any_of(line, isControl)) throw Fault{number, "not a text file"};
        lines.push_back({number, line});
    }
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
    if (lines.empty()) throw Fault{1, "the file is empty"};
    return lines;
}

void readKeys(std::span<const Line> header, Level& level) {
    std::map<std::string_view, int> lineOf;
    for (const auto& [number, text] : header) {
        const std::string_view key = text.substr(0, text.find_first_of(" \t"));
        std::string_view value = text.substr(key.size());
        // For a key without a value the search gives npos, which min turns into the full length,
        // so the value is empty.
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        // An empty value gets through as well: npos + 1 wraps round to 0.
        value = value.substr(0, value.find_last_not_of(" \t") + 1);
        if (!level.keys.emplace(key, value).second) throw Fault{number, "this key is given twice"};
        lineOf[key] = number;
    }
    if (!lineOf.contains("kind")) throw Fault{1, "no `kind` line before the grid"};

    const Edition edition = level.valueOf("edition") == "early" ? Edition::early : Edition::game;
    level.kind = findKind(level.valueOf("kind"), edition);
    if (level.kind == nullptr)
        throw Fault{lineOf["kind"], "unknown kind '" + level.keys["kind"] + "'"};

    // Without a `solution` key the value is empty and parses to no moves. A failure here therefore
    // means that lineOf has the key.
    const std::optional<Moves> solution = parseMoves(level.valueOf("solution"));
    if (!solution) throw Fault{lineOf["solution"], "a solution is made of R, L, D and U"};
    level.solution = *solution;
}

CellCode codeAt(const Line& line, int column) {
    const char character = line.text[static_cast<std::size_t>(column)];
    const std::size_t index = cellCharacters.find(character);
    // The spaces in the table only keep later characters in place, so a space is refused although
    // find meets one.
    if (character == ' ' || index == std::string_view::npos)
        throw Fault{line.number, "strange character in column " + std::to_string(column + 1)};
    // '-' at index 0 gives -1, '.' gives 0, and 'A' at index 11 gives 10.
    return static_cast<CellCode>(index) + voidCell;
}

Grid<CellCode> readGrid(std::span<const Line> rows) {
    const std::size_t width = rows.front().text.size();
    // Both limits are checked before the grid is allocated. The row at index maxRows is the first
    // one too many.
    if (rows.size() > Level::maxRows)
        throw Fault{rows[Level::maxRows].number,
                    "too large: over " + std::to_string(Level::maxRows) + " rows"};
    if (width > Level::maxColumns)
        throw Fault{rows.front().number,
                    "too large: over " + std::to_string(Level::maxColumns) + " columns"};

    Grid<CellCode> codes(static_cast<int>(rows.size()), static_cast<int>(width));
    for (int row = 0; const Line& line : rows) {
        // An empty line between two rows ends up here too, as a row of 0 cells.
        if (line.text.size() != width)
            throw Fault{line.number, "ragged row: the first has " + std::to_string(width) +
                                         " cells, this one " + std::to_string(line.text.size())};
        for (int column = 0; column < codes.columns(); ++column)
            codes[{row, column}] = codeAt(line, column);
        ++row;
    }
    return codes;
}

void checkPieces(const Level& level, int firstRowLine) {
    // A push rule names its own pusher type; with any other rule the player is playerCell.
    const auto* push = std::get_if<Push>(&level.kind->rule);
    if (level.cellsWith({push != nullptr ? push->pusher : playerCell}).empty())
        throw Fault{firstRowLine, "no player in the grid"};
    if (!std::holds_alternative<Snake>(level.kind->rule)) return;
    const std::vector<Cell> apples = level.cellsWith({Snake::apple});
    // The cells come in reading order, so the apple at index maxApples is the first one too many.
    // The snake's body array has room for the head and maxApples segments, so raising one limit
    // means raising the other.
    if (apples.size() > Snake::maxApples)
        throw Fault{firstRowLine + apples[Snake::maxApples].row,
                    "a snake level holds at most " + std::to_string(Snake::maxApples) + " apples"};
}

Level readLevel(std::string_view text) {
    const std::vector<Line> lines = linesOf(text);
    const auto isEmpty = [](const Line& line) { return line.text.empty(); };
    const auto gap = std::ranges::find_if(lines, isEmpty);
    const auto firstRow = std::find_if_not(gap, lines.end(), isEmpty);
    // Trailing empty lines are already dropped, so this happens only when the file has no empty
    // line at all.
    if (firstRow == lines.end())
        throw Fault{lines.back().number, "no grid: it follows the keys, after an empty line"};

    Level level;
    readKeys({lines.begin(), gap}, level);
    level.codes = readGrid({firstRow, lines.end()});
    checkPieces(level, firstRow->number);
    return level;
}

}  // namespace

std::vector<Cell> Level::cellsWith(TypeSet wanted) const {
    std::vector<Cell> cells = codes.cells();
    std::erase_if(cells, [&](Cell cell) { return !wanted.contains(codes[cell]); });
    return cells;
}

// The view points into `keys`, so it must not outlive the level or a change to that entry.
std::string_view Level::valueOf(std::string_view key) const {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string_view() : found->second;
}

Level parseLevel(std::string_view text, std::string_view fileName) {
    try {
        return readLevel(text);
    } catch (const Fault& fault) {
        throw LevelError(std::string(fileName) + ":" + std::to_string(fault.line) + ": " +
                         fault.reason);
    }
}

std::optional<Moves> parseMoves(std::string_view letters) {
    Moves moves;
    for (char letter : letters) {
        const std::size_t index = moveLetters.find(letter);
        if (index == std::string_view::npos) return std::nullopt;
        moves.push_back(allDirections[index]);
    }
    return moves;
}

std::string lettersOf(const Moves& moves) {
    std::string letters;
    for (Direction move : moves) letters += moveLetters[move - RICHTING_RECHTS];
    return letters;
}

char characterOf(CellCode code) {
    // Codes 14 to 19 give a space, which codeAt would refuse; a code outside the table makes at()
    // throw.
    return cellCharacters.at(static_cast<std::size_t>(code - voidCell));
}

}  // namespace vorpla
