#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace vorpla {

struct Picture {
    std::string symbol;
    /// How far its top is pushed to the right, as a share of its width.
    double lean = 0;

    bool operator==(const Picture&) const = default;
};

/// A filled rectangle.
struct Box {
    Colour colour;

    bool operator==(const Box&) const = default;
};

/// One centred line. The height of its node is the font size.
struct Text {
    std::string words;
    Colour colour;

    bool operator==(const Text&) const = default;
};

/// A layer only holds other nodes.
using Layer = std::monostate;
using Content = std::variant<Layer, Picture, Box, Text>;

/// An element of the display tree, drawn centred on its position and under its children.
///
/// The tree does not own its nodes: whoever makes a node keeps it, and it leaves the screen when
/// it is destroyed.
class Node {
public:
    explicit Node(Content shown = {}, Rect place = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Content content;
    Point position;
    /// Its own size, before scaling. It is also the area in which it takes presses.
    Size size;
    Point scale{1, 1};
    double opacity = 1;
    bool visible = true;

    double width() const { return size.width * scale.x; }
    double height() const { return size.height * scale.y; }
    void scaleTo(Size wanted) { scale = {wanted.width / size.width, wanted.height / size.height}; }
    /// Keeps the proportions.
    void scaleToWidth(double wanted) { scale = {wanted / size.width, wanted / size.width}; }
    /// From its own units to those of its parent.
    Transform transform() const { return {position, scale}; }
    /// Where it is on the screen.
    Rect bounds() const;

    /// Puts the child on top, also when it is here already.
    void addChild(Node& child);
    void takeOff();
    const Node* parent() const { return parent_; }
    /// From the bottom to the top.
    const std::vector<Node*>& children() const { return children_; }

    /// Lets every playing clip from here downwards move on a frame.
    virtual void advance();

private:
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
};

}  // namespace vorpla
