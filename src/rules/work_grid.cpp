/*
 * Fills the grid in play from the level's codes and numbers the objects.
 */
#include "rules/work_grid.h"

namespace vorpla {

WorkGrid::WorkGrid(const Grid<CellCode>& codes) : worklvl(codes.rows(), codes.columns()) {
    for (int row = 0; row < rows(); ++row)
        for (int column = columns() - 1; column >= 0; --column)
            make({row, column}, codes[{row, column}]);
}

ObjectId WorkGrid::make(Cell cell, CellType type) {
    // Void and floor serve as their own ids and add no object.
    if (type <= floorCell) return worklvl[cell] = type;
    workStaticObjectsTypeArray.push_back(type);
    // The list starts with two entries, so the first object makes its size 3 and gets id 3 - 2 =
    // 1, which indexOf maps back to index 2.
    return worklvl[cell] = objectCount();
}

}  // namespace vorpla
