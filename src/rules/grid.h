/*
 * Keeps a rectangle of values in one vector, row after row, and addresses them by `Cell`. Indexing
 * does not check its cell, so `contains` has to be asked first wherever a step may leave the
 * rectangle.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "rules/cell.h"

namespace vorpla {

/// One value for every cell of a level rectangle.
template <class Value>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns, Value value = {})
        : rows_(rows),
          columns_(columns),
          values_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), value) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    bool contains(Cell cell) const {
        return cell.row >= 0 && cell.row < rows_ && cell.column >= 0 && cell.column < columns_;
    }

    Value& operator[](Cell cell) { return values_[indexOf(cell)]; }
    const Value& operator[](Cell cell) const { return values_[indexOf(cell)]; }

    /// In reading order.
    std::vector<Cell> cells() const {
        std::vector<Cell> all;
        all.reserve(values_.size());
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < columns_; ++column) all.push_back({row, column});
        return all;
    }

    bool operator==(const Grid&) const = default;

private:
    std::size_t indexOf(Cell cell) const {
        // With 5 columns, row 2 and column 3 give 13. A column past the edge lands in the next row
        // instead of failing: row 0, column 5 is also row 1, column 0.
        const int index = cell.row * columns_ + cell.column;
        return static_cast<std::size_t>(index);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<Value> values_;
};

}  // namespace vorpla
