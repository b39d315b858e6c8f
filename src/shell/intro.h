#pragma once

#include "shell/adverts.h"
#include "shell/music.h"
#include "shell/scene.h"

namespace vorpla {

class Intro : public Scene {
public:
    /// The value of `pauzetel` at which the intro ends. The menu goes on counting from there.
    static constexpr int lastTick = 170;

    Intro(Stage& stage, const Library& library, Music& music, Adverts& adverts, Action finished);

private:
    void PauzekeChecker();
    void skipbuttonClickEvent();

    Music& music_;
    Adverts& adverts_;
    const Action finished_;
    int pauzetel = 0;  ///< pause count: active frames so far
};

}  // namespace vorpla
