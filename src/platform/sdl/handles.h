/*
 * Ties SDL handles to the functions that free them, and turns a null handle into an exception with
 * SDL's error text.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vorpla::sdl {

// The function is part of the type, so an Owned pointer stores no deleter. unique_ptr does not
// call it for null.
template <auto destroy>
struct Deleter {
    void operator()(auto* handle) const { destroy(handle); }
};

template <class Handle, auto destroy>
using Owned = std::unique_ptr<Handle, Deleter<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Passes a handle on, or throws when SDL gave none.
template <class Handle>
Handle* checked(Handle* handle, const std::string& what) {
    if (handle == nullptr) fail(what);
    return handle;
}

}  // namespace vorpla::sdl
