#pragma once

#include <cstdint>
#include <optional>

#include "platform/dispatcher.h"
#include "platform/node.h"

namespace vorpla {

/// Tells one finger from another, and from the mouse.
using PointerId = std::int64_t;

/// The screen as the game knows it: the display tree, and the source of every event.
/// A back end feeds it ticks and input, and paints its tree.
class Stage : public Dispatcher {
public:
    explicit Stage(Extent screen, int topCutout = 0);

    const int stageWidth;
    const int stageHeight;
    /// The inset that the display's cut-out takes from the top.
    const int topcutout;

    /// Its origin is the top left corner, and its unit the pixel.
    Node root;
    /// Lies over the root. While it holds anything, no new input reaches the game.
    Node cover;

    Point centre() const { return {stageWidth / 2.0, stageHeight / 2.0}; }
    Size size() const { return {1.0 * stageWidth, 1.0 * stageHeight}; }
    /// Border factor: controls keep further from the top and bottom under a deep cut-out.
    double boordfactor() const;

    Point pointer() const { return pointer_; }
    /// The application is in the background.
    bool isdeactivated() const { return isdeactivated_; }

    /// Runs the action after the next tick's handlers.
    void post(Action action) { posted_.push_back(std::move(action)); }
    /// Keeps the back key that is being handled from ending the application.
    void cancelKey() { keyCancelled_ = true; }
    void exit() { hasExited_ = true; }
    bool hasExited() const { return hasExited_; }

    void tick();
    /// Only the first pointer down is followed, and each press gets exactly one release.
    void pointerDown(PointerId id, Point at);
    void pointerMove(PointerId id, Point at);
    void pointerUp(PointerId id, Point at);
    /// For a pointer whose release never came: it is let go where it was last seen.
    void pointerLost(PointerId id) { pointerUp(id, pointer_); }
    void backKey();
    void activate();
    void deactivate();

private:
    struct Touch {
        PointerId id;
        bool onCover;
        const Node* button;
        Round leave;
        Round click;
        bool wasInBackground = false;
    };

    bool isCovered() const { return !cover.children().empty(); }
    const Node* buttonUnderPointer(const Node& node) const;
    const Node* target(bool onCover) const { return buttonUnderPointer(onCover ? cover : root); }
    Round ofButton(Event event, const Node* button) const;
    Round ofButtonAndScreen(Event event, const Node* button, bool onCover) const;

    Point pointer_;
    std::optional<Touch> touch_;
    std::vector<Action> posted_;
    bool isdeactivated_ = false;
    bool keyCancelled_ = false;
    bool hasExited_ = false;
};

}  // namespace vorpla
