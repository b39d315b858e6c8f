#pragma once

#include <cstddef>
#include <vector>

#include "rules/grid.h"

namespace vorpla {

/// Objects are numbered from 1. A cell without one holds floor (0) or void (-1) instead.
using ObjectId = int;

/// The level in play: which object stands where, and the type of every object.
///
/// A cell holds one object. A piece that enters a target takes its place in the grid; the target
/// keeps its id and its type, but has no cell from then on.
class WorkGrid {
public:
    /// Hands out ids row by row from the top, each row from right to left.
    explicit WorkGrid(const Grid<CellCode>& codes);

    int rows() const { return worklvl.rows(); }
    int columns() const { return worklvl.columns(); }
    std::vector<Cell> cells() const { return worklvl.cells(); }
    int objectCount() const {
        return static_cast<int>(workStaticObjectsTypeArray.size()) - firstObject;
    }

    ObjectId idAt(Cell cell) const { return worklvl[cell]; }
    /// The type of an object. Floor and void give themselves.
    CellType getthetype(ObjectId id) const { return workStaticObjectsTypeArray[indexOf(id)]; }
    CellType typeAt(Cell cell) const { return getthetype(idAt(cell)); }
    /// Never true outside the level, so its edge stops a piece like a wall.
    bool holds(Cell cell, TypeSet types) const {
        return worklvl.contains(cell) && types.contains(typeAt(cell));
    }

    /// Leaves floor behind.
    void move(Cell from, Cell to) {
        const ObjectId id = worklvl[from];
        worklvl[from] = floorCell;
        worklvl[to] = id;
    }
    /// Puts a new object with the next id in the cell; or floor or void, for those two types.
    ObjectId make(Cell cell, CellType type);
    void retype(ObjectId id, CellType type) { workStaticObjectsTypeArray[indexOf(id)] = type; }

    bool operator==(const WorkGrid&) const = default;

private:
    /// Void and floor lead the list of types, so that looking a type up needs no branch.
    static constexpr int firstObject = 2;
    static std::size_t indexOf(ObjectId id) { return static_cast<std::size_t>(id - voidCell); }

    Grid<ObjectId> worklvl;  ///< work level
    std::vector<CellType> workStaticObjectsTypeArray{voidCell, floorCell};
};

}  // namespace vorpla
