#pragma once

#include "library/fade.h"
#include "shell/scene.h"

namespace vorpla {

/// The picture story after the last level, a frame to each press.
class EndScreen : public Scene {
public:
    EndScreen(Stage& stage, const Library& library, Action finished);

private:
    void EindPauzekeChecker();
    void endskipClickEvent();

    const Action finished_;
    Fade fade_;
    int endschermtel = 1;  ///< end screen count: the frame on show
};

}  // namespace vorpla
