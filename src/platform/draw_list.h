#pragma once

#include <vector>

#include "platform/stage.h"

namespace vorpla {

struct Drawing {
    Content content;
    Rect bounds;
    double opacity = 1;

    bool operator==(const Drawing&) const = default;
};

/// All that a screen shows, from the bottom to the top. Equal lists look the same.
using DrawList = std::vector<Drawing>;

DrawList flatten(const Stage& stage);

}  // namespace vorpla
