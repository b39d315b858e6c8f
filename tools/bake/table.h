#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vorpla::bake {

/// One line of the table of pictures, split into words but not yet judged.
struct Row {
    int line = 0;  ///< Counted from 1.
    std::string symbol;
    std::string source;  ///< Empty if the line ends after the symbol.
    std::vector<std::string> treatments;
};

std::vector<Row> readTable(std::istream& table);

}  // namespace vorpla::bake
