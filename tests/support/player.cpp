/*
 * Plays the game through its stage as a person would: touches go in as pointer events, time passes
 * through `tick`, and what shows is read back from the node tree or the flattened drawings. The
 * touch methods do not tick, so a test does that after them; `play` does it by itself. The level
 * helpers build small boards from one-line strings.
 */
#include "support/player.h"

#include <algorithm>

#include "board/layout.h"

namespace vorpla {
namespace {

constexpr PointerId finger = 1;

Point wayOf(Direction direction, const Stage& stage) {
    // A quarter of the stage's width, also for swipes up and down.
    const double length = stage.stageWidth / 4.0;
    return {movx(direction) * length, movy(direction) * length};
}

void collect(const Node& node, std::string_view symbol, std::vector<const Clip*>& found) {
    const auto* clip = dynamic_cast<const Clip*>(&node);
    if (clip != nullptr && clip->symbol() == symbol) found.push_back(clip);
    // A parent comes before its children, and children keep their order, so the first clip found
    // is the lowest.
    for (const Node* child : node.children()) collect(*child, symbol, found);
}

}  // namespace

const Library& library() {
    // Built on the first call and shared by all later ones.
    static const Library shared;
    return shared;
}

Level levelOf(std::string_view keys, std::string rows) {
    // Turns "2.1 ..3" into two rows; the empty line added below sets them apart from the keys.
    std::ranges::replace(rows, ' ', '\n');
    return parseLevel("kind " + std::string(keys) + "\n\n" + rows, "test");
}

Moves movesOf(std::string_view letters) {
    return parseMoves(letters).value();
}

void Player::tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) stage.tick();
}

void Player::tap(Point at) {
    stage.pointerDown(finger, at);
    stage.pointerUp(finger, at);
}

void Player::flick(Point by) {
    stage.pointerDown(finger, stage.centre());
    stage.pointerUp(finger, stage.centre() + by);
}

void Player::swipe(Direction direction) {
    flick(wayOf(direction, stage));
}

void Player::dragAndHold(Direction direction) {
    stage.pointerDown(finger, stage.centre());
    stage.pointerMove(finger, stage.centre() + wayOf(direction, stage));
}

void Player::play(const Moves& moves) {
    for (Direction move : moves) {
        swipe(move);
        tick(framesPerMove);
    }
}

const Clip* Player::find(std::string_view symbol) const {
    const std::vector<const Clip*> found = clips(symbol);
    return found.empty() ? nullptr : found.front();
}

const Clip& Player::clip(std::string_view symbol) const {
    if (const Clip* found = find(symbol)) return *found;
    throw std::out_of_range(std::string(symbol) + " is not on the stage");
}

std::vector<const Clip*> Player::clips(std::string_view symbol) const {
    std::vector<const Clip*> found;
    // The root comes first, so `find` prefers a clip there to one on the cover.
    collect(stage.root, symbol, found);
    collect(stage.cover, symbol, found);
    return found;
}

std::vector<Rect> Player::pictures(std::string_view symbol) const {
    std::vector<Rect> places;
    for (const Drawing& drawing : flatten(stage)) {
        const auto* picture = std::get_if<Picture>(&drawing.content);
        if (picture != nullptr && picture->symbol == symbol) places.push_back(drawing.bounds);
    }
    return places;
}

std::vector<double> Player::fades() const {
    std::vector<double> opacities;
    // Looks at the direct children of the root alone; boxes deeper down are left out.
    for (const Node* node : stage.root.children())
        if (std::holds_alternative<Box>(node->content)) opacities.push_back(node->opacity);
    return opacities;
}

std::string Player::label() const {
    return std::get<Text>(clip("leveltekst").child("tekst").content).words;
}

}  // namespace vorpla
