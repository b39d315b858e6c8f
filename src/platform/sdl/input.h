#pragma once

#include <SDL.h>

#include "platform/stage.h"

namespace vorpla::sdl {

/// Hands an SDL event to the stage. `window` is the window's size in the mouse's units.
void deliver(const SDL_Event& event, Stage& stage, Extent window);

}  // namespace vorpla::sdl
