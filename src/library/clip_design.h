#pragma once

#include <map>
#include <optional>

#include "platform/clip.h"

namespace vorpla {

/// The size of every picture and every loop, before it is scaled.
constexpr Size pictureSize{100, 100};

/// What a clip is made of.
struct ClipDesign {
    struct Element {
        std::string name;
        /// A `Picture` stands for any symbol, another clip included.
        Content content;
        Rect place;
        /// Without any, it is in all frames.
        std::optional<FrameRange> frames;
        std::optional<int> playFrom;
    };

    Size size;
    int frameCount = 1;
    bool plays = false;
    std::vector<Element> elements;
};

using ClipDesigns = std::map<std::string, ClipDesign, std::less<>>;

/// Reads the form that assets/pictures/clips.txt explains. Throws for a bad line.
ClipDesigns parseClips(std::string_view text);

}  // namespace vorpla
