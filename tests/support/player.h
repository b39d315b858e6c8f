#pragma once

#include "library/library.h"
#include "platform/draw_list.h"
#include "rules/level.h"

namespace vorpla {

const Library& library();

/// A level from its keys and its rows, which are set apart by spaces.
Level levelOf(std::string_view keys, std::string rows);
Moves movesOf(std::string_view letters);

/// A stage in memory, with a finger to touch it and eyes to read it.
struct Player {
    explicit Player(Extent screen = {1080, 1920}, int cutout = 0) : stage(screen, cutout) {}

    Stage stage;

    void tick(int frames = 1);
    void tap(Point at);
    void tap(const Node& button) { tap(button.bounds().centre); }
    void flick(Point by);
    void swipe(Direction direction);
    /// A swipe whose finger stays down.
    void dragAndHold(Direction direction);
    /// Swipes each move, and lets it run for its four frames.
    void play(const Moves& moves);

    /// The lowest clip of this symbol that is on the stage, or null.
    const Clip* find(std::string_view symbol) const;
    /// The same, for one that must be there.
    const Clip& clip(std::string_view symbol) const;
    std::vector<const Clip*> clips(std::string_view symbol) const;
    /// Where the visible pictures of this symbol are, from the bottom to the top.
    std::vector<Rect> pictures(std::string_view symbol) const;
    /// The opacity of every fade overlay.
    std::vector<double> fades() const;
    /// The text of the level label, or of the menu's level selector.
    std::string label() const;
};

}  // namespace vorpla
