#pragma once

#include "platform/stage.h"

namespace vorpla {

/// The black overlay out of which a screen appears. It lies over all that was shown before it.
class Fade {
public:
    explicit Fade(Stage& stage) : stage_(stage) { fadein(); }

    /// Starts again from black.
    void fadein() {
        fadescherm.opacity = 1;
        stage_.root.addChild(fadescherm);
    }

    /// One frame. The fifth takes the overlay off.
    void step() {
        if (!fadeisthere()) return;
        fadescherm.opacity -= 0.2;
        if (fadescherm.opacity < 0.1) fadescherm.takeOff();
    }

    bool fadeisthere() const { return fadescherm.parent() != nullptr; }

private:
    Stage& stage_;
    Node fadescherm{Box{}, {stage_.centre(), stage_.size()}};  ///< fade screen
};

}  // namespace vorpla
