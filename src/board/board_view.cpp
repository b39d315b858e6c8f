/*
 * Keeps one picture for each object of a level and changes it as the rules report changes.
 * Everything hangs under one board layer placed at the centre of the stage, so positions count
 * from there. Later children lie over earlier ones: first the background, then the dots, then the
 * objects. A move calls startMove, then slide once for each frame, then showFall; the success
 * display comes after the last move.
 */
#include "board/board_view.h"

#include <algorithm>

namespace vorpla {
namespace {

constexpr TypeSet dottedCodes = TypeSet::below(9) - TypeSet{voidCell};
constexpr double fallenX = -1000;

constexpr double largeSuccess = 1.2;
/// As a share of a picture's side.
constexpr double successOffset = 1.0 / 16;
/// Each success clip starts this many frames later than the one before, so that they ripple.
constexpr int clipStagger = 3;
constexpr int lastClipFrame = 30;

}  // namespace

BoardView::BoardView(Stage& stage, const Library& library, const Level& level)
    : stage_(stage),
      library_(library),
      layout_(initDimensies(stage.stageWidth, level.codes.rows(), level.codes.columns())),
      look_(lookOf(level)),
      staging_(stagingOf(*level.kind)) {
    screenSprite.position = stage.centre();
    stage.root.addChild(screenSprite);
    if (look_.kleur)
        screenSprite.addChild(floor_.emplace_back(Box{*look_.kleur}, Rect{{}, stage.size()}));
    drawDots(level);
}

// A dot is twice the gap wide, 14 pixels for a gap of 7. floor_ is a deque, so the nodes already
// handed to screenSprite stay in place while more are appended.
void BoardView::drawDots(const Level& level) {
    const double side = 2.0 * layout_.lvltussenruimte;
    for (Cell cell : level.cellsWith(dottedCodes))
        screenSprite.addChild(
            floor_.emplace_back(Box{look_.dotkleur}, Rect{layout_.centreOf(cell), {side, side}}));
}

void BoardView::drawStaticObjects(const WorkGrid& grid) {
    workStaticObjectsArray.clear();
    std::vector<Cell> cells = grid.cells();
    // Ids up to floorCell stand for no object, and slotOf could not index them.
    std::erase_if(cells, [&](Cell cell) { return grid.idAt(cell) <= floorCell; });
    // Pictures are added in the order of their ids, so a higher id lies over a lower one until the
    // lifted sets are raised.
    std::ranges::sort(cells, {}, [&](Cell cell) { return grid.idAt(cell); });

    for (Cell cell : cells)
        setPicture(grid.idAt(cell), library_.make(look_.pictures.at(grid.typeAt(cell))),
                   layout_.centreOf(cell));
    for (TypeSet lifted : staging_.lifted)
        for (Cell cell : cells)
            if (grid.holds(cell, lifted)) show(Raised{grid.idAt(cell)});
}

// Also forgets the slides and the fall of the move before, which would otherwise be played again.
void BoardView::startMove(const Report& report) {
    moversArray.clear();
    falling_.reset();
    for (const Change& change : report)
        std::visit([this](const auto& each) { show(each); }, change);
}

void BoardView::slide(int frame) {
    // The steps are added to the position, so each frame of a move must be played exactly once.
    // With a pitch of 120, a slide of two cells moves 105, 75, 45 and 15 pixels, 240 in all.
    const double step = layout_.tweenarray.at(static_cast<std::size_t>(frame));
    for (const auto& [id, way] : moversArray) {
        Point& position = getthestaticobject(id).position;
        position = position + Point{way.x * step, way.y * step};
    }
}

void BoardView::showFall() {
    if (!falling_) return;
    // Half the screen plus half a picture clears the left edge. At a width of 1080 with pictures
    // of 106 that is -593, so fallenX decides; on a much wider stage this value takes over. The
    // picture keeps its slot, so the id can still be looked up.
    const double offScreen = -std::ceil((stage_.stageWidth + layout_.lvlspritesize) / 2.0);
    getthestaticobject(*falling_).position.x = std::min(fallenX, offScreen);
}

void BoardView::toonsuccess(const SuccessBlock& block, const Position& position) {
    const WorkGrid& grid = position.grid;
    for (ObjectId id = 1; id <= grid.objectCount(); ++id)
        if (block.removed.contains(grid.getthetype(id))) show(TakenOff{id});

    int starttel = 1;
    for (Cell cell : grid.cells()) {
        const ObjectId id = grid.idAt(cell);
        if (grid.holds(cell, block.celebrating)) celebrate(id);
        if (!grid.holds(cell, look_.clipTypes)) continue;
        std::unique_ptr<Clip> clip = library_.makeClip(look_.successClip);
        clip->gotoAndPlay(starttel);
        // Start frames run 1, 4, 7 and so on to 28; the next would be 31, past the last frame, so
        // the count begins again at 1.
        starttel = starttel + clipStagger > lastClipFrame ? 1 : starttel + clipStagger;
        // Takes over the position the object has now, including the offset that celebrate() may
        // just have given it.
        setPicture(id, std::move(clip), getthestaticobject(id).position);
    }
    if (block.cursorCelebrates) celebrate(grid.idAt(position.startcursor));
}

void BoardView::celebrate(ObjectId id) {
    // Shifts the picture up and to the right, since y grows downwards: 6.625 pixels for a side of
    // 106.
    const double offset = look_.successIsOffset ? successOffset * layout_.lvlspritesize : 0;
    setPicture(id, library_.make(look_.successPicture),
               getthestaticobject(id).position + Point{offset, -offset},
               look_.successIsLarge ? largeSuccess : 1);
}

void BoardView::show(const Slid& change) {
    // Counted from the zero cell, the target cell is itself the distance in columns and rows.
    const Cell way = Cell{}.toward(change.direction, change.cells);
    moversArray.push_back({change.id, {1.0 * way.column, 1.0 * way.row}});
}

void BoardView::show(const Made& change) {
    setPicture(change.id, library_.make(staging_.made), layout_.centreOf(change.cell));
}

void BoardView::show(const Retyped& change) {
    const bool reverts = change.type == Trample::fresh;
    setPicture(change.id, library_.make(reverts ? staging_.reverted : staging_.made),
               layout_.centreOf(change.cell));
}

void BoardView::show(const Raised& change) {
    screenSprite.addChild(getthestaticobject(change.id));
}

void BoardView::show(const TakenOff& change) {
    getthestaticobject(change.id).takeOff();
}

void BoardView::show(const Fell& change) {
    falling_ = change.id;
}

// Ids start at 1, so id 1 has entry 0. A new slot is empty until setPicture fills it, and
// getthestaticobject must not be called before that. Growing the array moves the pointers but not
// the nodes they own.
std::unique_ptr<Node>& BoardView::slotOf(ObjectId id) {
    const auto count = static_cast<std::size_t>(id);
    if (count > workStaticObjectsArray.size()) workStaticObjectsArray.resize(count);
    return workStaticObjectsArray[count - 1];
}

// The slot is assigned last, and that destroys the old picture. Callers pass its position by
// value, so it outlives the picture it came from.
void BoardView::setPicture(ObjectId id, std::unique_ptr<Node> picture, Point at, double size) {
    const double side = size * layout_.lvlspritesize;
    picture->scaleTo({side, side});
    picture->position = at;
    screenSprite.addChild(*picture);
    slotOf(id) = std::move(picture);
}

}  // namespace vorpla
