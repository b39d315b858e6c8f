#include <algorithm>

#include "rules/families.h"
#include "rules/move.h"

namespace vorpla {
namespace {

/// The cells of the snake, head first.
struct Body {
    std::array<Cell, 1 + Snake::maxApples> cells;
    std::size_t snakelen = 1;  ///< snake length, with the head
};

Body findBody(const Move& move) {
    Body body;
    move.scan(Snake::segments | TypeSet{playerCell}, [&](Cell cell) {
        // Some walls have the type of a segment.
        if (move.level.codes[cell] >= firstWall) return;
        const CellType type = move.grid().typeAt(cell);
        const int place = type == playerCell ? 0 : type - Snake::firstSegment + 1;
        body.cells[static_cast<std::size_t>(place)] = cell;
        body.snakelen = std::max(body.snakelen, static_cast<std::size_t>(place) + 1);
    });
    return body;
}

void movesnake(const Body& body, Move& move) {
    move.step(body.cells[0]);
    for (std::size_t k = 1; k < body.snakelen; ++k)
        for (Direction direction : allDirections)
            if (body.cells[k].toward(direction) == body.cells[k - 1])
                move.step(body.cells[k], direction);
}

/// Grows the snake: the new segment takes the cell that the tail leaves.
void addsnakepos(const Body& body, Move& move) {
    const std::size_t tail = body.snakelen - 1;
    movesnake(body, move);
    move.make(body.cells[tail], Snake::firstSegment + static_cast<int>(tail));
}

}  // namespace

void decide(const Snake&, Move& move) {
    const Body body = findBody(move);
    const Cell ahead = move.ahead(body.cells[0]);
    if (move.holds(ahead, {floorCell})) {
        movesnake(body, move);
    } else if (move.holds(ahead, {Snake::apple})) {
        move.takeOff(move.grid().idAt(ahead));
        addsnakepos(body, move);
    }
}

}  // namespace vorpla
