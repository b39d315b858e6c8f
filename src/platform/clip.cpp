/*
 * Makes frames by attaching and detaching nodes. Every element stays owned by `elements_`, and
 * `show` puts into the tree just those whose range holds the current frame.
 */
#include "platform/clip.h"

#include <algorithm>
#include <stdexcept>

namespace vorpla {

Clip::Clip(std::string symbol, Size ownSize, int frameCount)
    : Node(Layer{}, {{}, ownSize}), symbol_(std::move(symbol)), frameCount_(frameCount) {}

void Clip::add(std::string name, std::unique_ptr<Node> node, FrameRange frames) {
    elements_.push_back({std::move(name), std::move(node), frames});
    place(elements_.back());
}

void Clip::gotoAndStop(int frame) {
    // Comes first so that a bad frame throws before the playing state changes.
    show(frame);
    playing_ = false;
}

void Clip::gotoAndPlay(int frame) {
    show(frame);
    playing_ = true;
}

void Clip::advance() {
    // Of 30 frames, 29 leads to 30 and 30 leads back to 1.
    if (playing_) show(frame_ % frameCount_ + 1);
    Node::advance();
}

Node& Clip::child(std::string_view name) const {
    // Also finds children that are absent from the current frame. Of equal names the first added
    // wins.
    const auto found = std::ranges::find(elements_, name, &Element::name);
    if (found == elements_.end())
        throw std::out_of_range(symbol_ + " has no child " + std::string(name));
    return *found->node;
}

void Clip::setText(std::string_view name, std::string words) const {
    // Throws `std::bad_variant_access` if the child is no text.
    std::get<Text>(child(name).content).words = std::move(words);
}

void Clip::place(const Element& element) {
    if (frame_ >= element.frames.first && frame_ <= element.frames.last)
        addChild(*element.node);
    else
        element.node->takeOff();
}

void Clip::show(int frame) {
    if (frame < 1 || frame > frameCount_)
        throw std::out_of_range(symbol_ + " has no frame " + std::to_string(frame));
    // Must be set before the loop, since `place` compares against it.
    frame_ = frame;
    for (const Element& element : elements_) place(element);
}

}  // namespace vorpla
