#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <set>

#include "platform/sdl/assets.h"
#include "platform/sdl/handles.h"

namespace vorpla::sdl {

/// Pictures and lines of text, made once at each size at which they are shown.
class TextureCache {
public:
    struct Entry {
        Texture texture;
        Extent extent;
        long lastUse = 0;
    };

    /// A picture, or with an ink a line of text whose font size is the height.
    struct Key {
        std::string name;
        Extent size;
        int lean = 0;
        std::optional<Colour> ink{};

        auto operator<=>(const Key&) const = default;
    };

    TextureCache(SDL_Renderer& renderer, const Assets& assets);

    /// Makes the textures that are not there yet, and counts them all as used.
    void prepare(const std::set<Key>& keys);
    const Entry& at(const Key& key) const { return entries_.at(key); }

    /// Ends a painted frame. Of what that frame did not use, only the recent is kept, and no more
    /// than so many pixels of it.
    void sweep(long sparePixels);
    long pixels() const;

private:
    struct FontLibrary {
        FontLibrary() { TTF_Init(); }
        FontLibrary(const FontLibrary&) = delete;
        ~FontLibrary() { TTF_Quit(); }
    };

    void makePictures(const std::vector<Key>& keys);
    void makeText(const Key& key);
    void upload(const Key& key, const void* pixels, Extent extent, int pitch);

    SDL_Renderer& renderer_;
    const Assets& assets_;
    /// The complaint, also for a font that opens: its glyphs are not read until they are drawn.
    const std::string damagedFont_;
    FontLibrary fontLibrary_;
    Owned<TTF_Font, TTF_CloseFont> font_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
};

}  // namespace vorpla::sdl
