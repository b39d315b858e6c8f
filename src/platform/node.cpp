/*
 * Keeps both ends of each parent and child link in step, and finds screen bounds by climbing those
 * links to the root.
 */
#include "platform/node.h"

#include <algorithm>

namespace vorpla {

Node::Node(Content shown, Rect place)
    : content(std::move(shown)), position(place.centre), size(place.size) {}

Node::~Node() {
    takeOff();
    // The children are not owned and may live on, so they become roots instead of pointing at a
    // dead parent.
    for (Node* child : children_) child->parent_ = nullptr;
}

Rect Node::bounds() const {
    Rect rect{{}, size};
    for (const Node* node = this; node != nullptr; node = node->parent_)
        rect = node->transform()(rect);
    return rect;
}

void Node::addChild(Node& child) {
    child.takeOff();
    child.parent_ = this;
    children_.push_back(&child);
}

void Node::takeOff() {
    if (parent_ == nullptr) return;
    // What moves lies near the top, so the search starts there.
    std::vector<Node*>& siblings = parent_->children_;
    // The base of a reverse iterator lies one past the element found, hence the step back.
    siblings.erase(std::ranges::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent_ = nullptr;
}

void Node::advance() {
    for (Node* child : children_) child->advance();
}

}  // namespace vorpla
