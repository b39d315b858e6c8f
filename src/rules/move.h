#pragma once

#include "rules/level.h"
#include "rules/report.h"

namespace vorpla {

/// All that play changes.
struct Position {
    WorkGrid grid;
    /// Where the trample kinds' player stands. Its object never leaves `startcursor`.
    Cell cursor;
    Cell startcursor;
    /// The skater has stopped on a hole.
    bool die = false;

    bool operator==(const Position&) const = default;
};

/// The decision step of one swipe. Rules act through it, so the grid and the report always agree.
class Move {
public:
    Move(const Level& level, Position& position, Direction direction, Report& report)
        : level(level), position(position), richting(direction), report_(report) {}

    const Level& level;
    Position& position;
    const Direction richting;  ///< direction

    /// The move is decided: something moves.
    bool movebepaald() const { return movebepaald_; }

    const WorkGrid& grid() const { return position.grid; }
    bool holds(Cell cell, TypeSet types) const { return grid().holds(cell, types); }
    Cell ahead(Cell cell) const { return cell.toward(richting); }
    Cell behind(Cell cell) const { return cell.toward(richting, -1); }

    /// Visits the cells that hold one of the types, the leading cell of each line first. A piece
    /// moves into cells already passed, so it is met once, and frees the way for the one behind.
    template <class Visit>
    void scan(TypeSet types, Visit visit) const {
        const int rows = grid().rows();
        const int columns = grid().columns();
        const int rowStep = richting == RICHTING_OMLAAG ? -1 : 1;
        const int columnStep = richting == RICHTING_RECHTS ? -1 : 1;
        for (int r = 0, row = rowStep < 0 ? rows - 1 : 0; r < rows; ++r, row += rowStep) {
            Cell cell{row, columnStep < 0 ? columns - 1 : 0};
            for (int c = 0; c < columns; ++c, cell.column += columnStep)
                if (types.contains(grid().typeAt(cell))) [[unlikely]]
                    visit(cell);
        }
    }

    /// Tells of a slide without touching the grid.
    void slide(ObjectId id, Direction direction, int cells) {
        movebepaald_ = true;
        report_.emplace_back(Slid{id, direction, cells});
    }

    void step(Cell from, Direction direction, int cells = 1) {
        slide(grid().idAt(from), direction, cells);
        position.grid.move(from, from.toward(direction, cells));
    }

    void step(Cell from) { step(from, richting); }

    /// Steps when the cell ahead holds one of the types.
    bool tryStep(Cell from, TypeSet enters) {
        if (!holds(ahead(from), enters)) return false;
        step(from);
        return true;
    }

    void make(Cell cell, CellType type) {
        report_.emplace_back(Made{position.grid.make(cell, type), type, cell});
    }

    void retype(Cell cell, CellType type) {
        position.grid.retype(grid().idAt(cell), type);
        report_.emplace_back(Retyped{grid().idAt(cell), type, cell});
    }

    void raise(ObjectId id) { report_.emplace_back(Raised{id}); }
    void takeOff(ObjectId id) { report_.emplace_back(TakenOff{id}); }

    void fall(ObjectId id) {
        position.die = true;
        report_.emplace_back(Fell{id});
    }

private:
    Report& report_;
    bool movebepaald_ = false;
};

}  // namespace vorpla
