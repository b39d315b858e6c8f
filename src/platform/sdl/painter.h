#pragma once

#include "platform/draw_list.h"
#include "platform/sdl/texture_cache.h"

namespace vorpla::sdl {

/// Paints a stage with a renderer, in true pixels, and no more of it than has changed.
class Painter {
public:
    /// `keepsPicture` says that what was painted stays on the renderer's target.
    Painter(SDL_Renderer& renderer, const Assets& assets, bool keepsPicture);

    /// Gives the area that it painted, if any.
    std::optional<SDL_Rect> paint(const Stage& stage);
    /// Makes the next paint a whole one.
    void invalidate() { isStale_ = true; }

    const TextureCache& cache() const { return cache_; }

private:
    /// A texture, or without one a fill, at its place on the target.
    struct Sprite {
        SDL_Texture* texture = nullptr;
        SDL_Rect place{};
        Colour colour{};
        Uint8 alpha = SDL_ALPHA_OPAQUE;

        bool operator==(const Sprite& other) const;
    };
    using Sprites = std::vector<Sprite>;

    Sprite spriteOf(const Drawing& drawing) const;
    Sprites spritesOf(DrawList list, const Transform& view, const SDL_Rect& area);
    static SDL_Rect damageBetween(const Sprites& before, const Sprites& after);
    void draw(const Sprite& sprite);
    void drawWithin(const SDL_Rect& area);

    SDL_Renderer& renderer_;
    TextureCache cache_;
    bool keepsPicture_;
    bool isStale_ = true;
    DrawList shown_;
    Sprites sprites_;
};

}  // namespace vorpla::sdl
