/*
 * Turns ticks, pointer input and application events into rounds of handlers, and runs them. A
 * press is kept in `touch_` with its button and layer until the release, so later moves are judged
 * by where it began. While the cover holds anything, new presses go to its buttons alone and the
 * back key does nothing.
 */
#include "platform/stage.h"

#include <utility>

namespace vorpla {

Stage::Stage(Extent screen, int topCutout)
    : stageWidth(gameArea(screen).width),
      stageHeight(gameArea(screen).height),
      topcutout(topCutout) {}

double Stage::boordfactor() const {
    // The limit itself still counts as shallow: 50 gives 1, and 51 gives 2.
    constexpr int deepCutout = 50;
    return topcutout > deepCutout ? 2 : 1;
}

void Stage::tick() {
    root.advance();
    cover.advance();
    run(gather(Event::tick));
    // The list is emptied before it is walked, so an action posted by another action waits for the
    // next tick.
    for (const Action& action : std::exchange(posted_, {})) action();
}

void Stage::pointerDown(PointerId id, Point at) {
    // A second press with the same id means that its release was missed, so the old touch is
    // finished first. Another finger's touch is left alone, and the next line then ignores this
    // press.
    pointerLost(id);
    if (touch_) return;
    pointer_ = at;
    const bool onCover = isCovered();
    const Node* button = target(onCover);
    touch_ =
        Touch{id, onCover, button, ofButton(Event::leave, button), ofButton(Event::click, button)};
    run(ofButtonAndScreen(Event::press, button, onCover));
}

void Stage::pointerMove(PointerId id, Point at) {
    if (!touch_ || touch_->id != id) return;
    pointer_ = at;
    // Taking the round out empties it, so `leave` runs at most once in a press, even if the
    // pointer comes back and leaves again.
    if (target(touch_->onCover) != touch_->button) run(std::exchange(touch_->leave, {}));
}

void Stage::pointerUp(PointerId id, Point at) {
    if (!touch_ || touch_->id != id) return;
    pointerMove(id, at);
    // The touch is cleared before the handlers run, so they find no press in progress. The release
    // goes to the button now under the pointer, the click only to the one that was pressed.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    const Node* button = target(touch.onCover);
    run(ofButtonAndScreen(Event::release, button, touch.onCover));
    if (button == touch.button) run(touch.click);
}

void Stage::backKey() {
    if (isCovered()) return;
    keyCancelled_ = false;
    run(gather(Event::backKey));
    if (!keyCancelled_) exit();
}

void Stage::activate() {
    // Its release may have gone to another application, and would then lock out every other finger.
    if (touch_ && touch_->wasInBackground) pointerLost(touch_->id);
    isdeactivated_ = false;
    run(gather(Event::activate));
}

void Stage::deactivate() {
    if (touch_) touch_->wasInBackground = true;
    isdeactivated_ = true;
    run(gather(Event::deactivate));
}

const Node* Stage::buttonUnderPointer(const Node& node) const {
    if (!node.visible) return nullptr;
    // Later children are asked first, so they win where buttons overlap, and a node comes after
    // its children.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        if (const Node* button = buttonUnderPointer(**child)) return button;
    return isButton(node) && node.bounds().contains(pointer_) ? &node : nullptr;
}

Stage::Round Stage::ofButton(Event event, const Node* button) const {
    return button != nullptr ? gather(event, button) : Round{};
}

Stage::Round Stage::ofButtonAndScreen(Event event, const Node* button, bool onCover) const {
    return onCover ? ofButton(event, button) : gather(event, nullptr, ofButton(event, button));
}

}  // namespace vorpla
