#pragma once

#include <memory>
#include <string_view>

#include "platform/node.h"

namespace vorpla {

/// Frames are numbered from 1.
struct FrameRange {
    int first = 1;
    int last = 1;
};

/// A node with numbered frames and named children. It starts stopped at frame 1.
class Clip : public Node {
public:
    Clip(std::string symbol, Size ownSize, int frameCount);

    /// Adds a child that is there in some of the frames, above those added before.
    void add(std::string name, std::unique_ptr<Node> node, FrameRange frames);

    const std::string& symbol() const { return symbol_; }
    int frame() const { return frame_; }
    int frameCount() const { return frameCount_; }
    bool isPlaying() const { return playing_; }

    void gotoAndStop(int frame);
    /// Plays round and round.
    void gotoAndPlay(int frame);
    void advance() override;

    /// These throw when the clip has no such child.
    Node& child(std::string_view name) const;
    Clip& clip(std::string_view name) const { return dynamic_cast<Clip&>(child(name)); }
    void setText(std::string_view name, std::string words) const;

private:
    struct Element {
        std::string name;
        std::unique_ptr<Node> node;
        FrameRange frames;
    };

    void place(const Element& element);
    void show(int frame);

    std::string symbol_;
    std::vector<Element> elements_;
    int frameCount_;
    int frame_ = 1;
    bool playing_ = false;
};

}  // namespace vorpla
