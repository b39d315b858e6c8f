#pragma once

#include "library/library.h"
#include "platform/stage.h"

namespace vorpla {

/// Makes a screen's clip, as wide as the stage and centred on it, and adds it to the layer.
inline std::unique_ptr<Clip> showFullScreen(const Library& library, std::string_view symbol,
                                            const Stage& stage, Node& layer) {
    std::unique_ptr<Clip> clip = library.makeClip(symbol);
    clip->scaleToWidth(stage.stageWidth);
    clip->position = stage.centre();
    layer.addChild(*clip);
    return clip;
}

}  // namespace vorpla
