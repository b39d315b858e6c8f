#pragma once

#include <functional>

#include "library/library.h"
#include "platform/sdl/window.h"

namespace vorpla {

/// What a program has to play with, once its window is open.
struct Setting {
    const sdl::Assets& assets;
    const Library& library;
    sdl::Window& window;
    Stage& stage;
    bool withAdverts;
};

struct Program {
    const char* name;
    const char* title;
    const char* description;
    bool offersAdverts;
    std::function<void(const Setting&)> play;
};

/// Reads the command line, opens the window and plays. Whatever goes wrong becomes one line on
/// standard error and a non-zero exit code.
int launch(const Program& program, int argc, char** argv);

}  // namespace vorpla
