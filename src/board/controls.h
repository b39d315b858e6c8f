#pragma once

#include "library/library.h"
#include "platform/stage.h"

namespace vorpla {

/// The level label, centred across the screen. Its height on the screen is the caller's to set.
std::unique_ptr<Clip> showLabel(Stage& stage, const Library& library, std::string text);

/// The level number as the label and the level selector show it.
std::string gettekstlevel(int lvl);

/// The four buttons, the label and the swipe hint of a level in play.
struct Controls {
    Controls(Stage& stage, const Library& library, int lvl);

    std::unique_ptr<Clip> spr_buttonundo;
    std::unique_ptr<Clip> spr_buttonretry;
    std::unique_ptr<Clip> spr_buttonback;
    std::unique_ptr<Clip> spr_buttonhint;
    std::unique_ptr<Clip> spr_leveltekst;
    /// Only in level 1, until the player has got the idea.
    std::unique_ptr<Node> spr_swipeicon;
};

}  // namespace vorpla
