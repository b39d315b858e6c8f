#pragma once

#include <deque>

#include "board/layout.h"
#include "board/look.h"
#include "board/staging.h"
#include "library/library.h"
#include "platform/stage.h"
#include "rules/move.h"

namespace vorpla {

/// The pictures of a level. It shows what the rules report, and decides nothing.
class BoardView {
public:
    BoardView(Stage& stage, const Library& library, const Level& level);

    /// Drops every object's picture, and makes them anew for a grid at its start.
    void drawStaticObjects(const WorkGrid& grid);

    /// Shows at once all that a move changes, except its slides and a fall.
    void startMove(const Report& report);
    /// Moves the sliding pictures on, in frame 1 to 4 of the move.
    void slide(int frame);
    /// Hides a skater whose slide has ended on a hole.
    void showFall();

    /// Shows the success display.
    void toonsuccess(const SuccessBlock& block, const Position& position);

private:
    struct Mover {
        ObjectId id;
        /// Its whole way, in cells.
        Point way;
    };

    void drawDots(const Level& level);

    void show(const Slid& change);
    void show(const Made& change);
    void show(const Retyped& change);
    void show(const Raised& change);
    void show(const TakenOff& change);
    void show(const Fell& change);

    std::unique_ptr<Node>& slotOf(ObjectId id);
    Node& getthestaticobject(ObjectId id) { return *slotOf(id); }
    /// Gives an object a new picture, on top of all others.
    void setPicture(ObjectId id, std::unique_ptr<Node> picture, Point at, double size = 1);
    void celebrate(ObjectId id);

    const Stage& stage_;
    const Library& library_;
    const Layout layout_;
    const Look look_;
    const Staging& staging_;

    /// The background and the floor dots.
    std::deque<Node> floor_;
    /// The picture of every object, by id.
    std::vector<std::unique_ptr<Node>> workStaticObjectsArray;
    Node screenSprite;  ///< the board layer
    std::vector<Mover> moversArray;
    std::optional<ObjectId> falling_;
};

}  // namespace vorpla
