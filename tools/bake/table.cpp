/*
 * Splits a text table into rows, one per line, and leaves out empty lines and those whose first
 * word starts with #.
 */
#include "table.h"

#include <iterator>
#include <sstream>

namespace vorpla::bake {

std::vector<Row> readTable(std::istream& table) {
    std::vector<Row> rows;
    std::string text;
    // Skipped lines are counted too, so `line` matches the file.
    for (int line = 1; std::getline(table, text); ++line) {
        std::istringstream words(text);
        Row row;
        row.line = line;
        words >> row.symbol >> row.source;
        row.treatments.assign(std::istream_iterator<std::string>(words), {});
        if (!row.symbol.empty() && !row.symbol.starts_with('#')) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace vorpla::bake
