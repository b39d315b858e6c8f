/*
 * Checks the reading of a level's text: the key lines, the blank line, the grid, and the errors
 * for faulty input. Good texts are parsed and compared field by field; each bad one must throw a
 * LevelError whose message names the file, the line and the reason.
 */
#include "rules/level.h"

#include <gmock/gmock.h>

#include "rules/kinds.h"

namespace vorpla {
namespace {

using namespace std::string_literals;

std::string gridOf(int rows, std::size_t columns) {
    std::string text = "kind sokoban\n\n";
    // Two lines come before the grid, so row n stands on line n + 2 of the text.
    for (int row = 0; row < rows; ++row) text += std::string(columns, '1') + "\n";
    return text;
}

TEST(Level, ReadsKeysSolutionAndEveryCode) {
    const Level level =
        parseLevel("kind snake\r\nsolution RLDU\r\nmood  very calm \r\n\r\n-.19\r\nADXZ\r\n\n", "");
    EXPECT_EQ(level.kind->name, "snake");
    EXPECT_EQ(level.solution, Moves(allDirections.begin(), allDirections.end()));
    EXPECT_EQ(level.valueOf("mood"), "very calm");
    std::vector<CellCode> codes;
    for (Cell cell : level.codes.cells()) codes.push_back(level.codes[cell]);
    // Letters do not simply count on from A, which is 10: X is 20 and Z is 22.
    EXPECT_THAT(codes, testing::ElementsAre(-1, 0, 1, 9, 10, 13, 20, 22));
    EXPECT_NO_THROW(parseLevel(gridOf(22, 20), ""));
    EXPECT_NO_THROW(parseLevel("\uFEFF" + gridOf(1, 1), ""));
}

TEST(Level, NamesFileLineAndReasonOfAFault) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "bad.txt:1: the file is empty"},
        {"kind snake\n\n1\0\xff"s, "bad.txt:3: not a text file"},
        {"solution R\nkind chess\n\n1", "bad.txt:2: unknown kind 'chess'"},
        {"solution R\n\n1", "bad.txt:1: no `kind` line"},
        {"kind snake\nkind snake\n\n1", "bad.txt:2: this key is given twice"},
        {"kind snake\nsolution RX\n\n1", "bad.txt:2: a solution is made of"},
        {"kind snake\n1.2", "bad.txt:2: no grid"},
        {"kind snake\n\n1.2\n..", "bad.txt:4: ragged row"},
        {"kind snake\n\n1.2\n. .", "bad.txt:4: strange character in column 2"},
        {gridOf(23, 20), "bad.txt:25: too large"},
        {gridOf(22, 21), "bad.txt:3: too large"},
        {"kind sokoban\n\n.23", "bad.txt:3: no player"},
        {"kind sokobanspecific\n\n1234", "bad.txt:3: no player"},
        {"kind snake\n\n12222\n22222", "bad.txt:4: a snake level holds at most 8 apples"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { parseLevel(each.first, "bad.txt"); },
                    testing::ThrowsMessage<LevelError>(testing::StartsWith(each.second)));
}

}  // namespace
}  // namespace vorpla
