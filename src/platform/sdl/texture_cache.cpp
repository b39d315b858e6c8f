/*
 * Turns keys into SDL textures and keeps them in one map. `prepare` makes what the map lacks,
 * through `makeText` or `makePictures`, and both end in `upload`. It also stamps the keys with the
 * current frame number, by which `sweep` later tells what the frame used. So `sweep` comes last in
 * a frame, since it moves the number on.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <future>

namespace vorpla::sdl {
namespace {

/// Painted frames: enough for a loop to come round, with room to spare.
constexpr long framesToKeep = 64;
// The picture being waited for counts too, so at most seven others are ahead of it.
constexpr std::size_t picturesAhead = 8;

long pixelsOf(const TextureCache::Entry& entry) {
    return static_cast<long>(entry.extent.width) * entry.extent.height;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, const Assets& assets)
    : renderer_(renderer),
      assets_(assets),
      damagedFont_("damaged asset " + assets.font().string()),
      font_(checked(TTF_OpenFont(assets.font().c_str(), 1), damagedFont_)) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

void TextureCache::prepare(const std::set<Key>& keys) {
    std::vector<Key> pictures;
    for (const Key& key : keys) {
        if (entries_.contains(key)) continue;
        if (key.ink)
            makeText(key);
        else
            pictures.push_back(key);
    }
    const auto area = [](const Key& key) { return key.size.width * key.size.height; };
    std::ranges::sort(pictures, std::greater(), area);
    makePictures(pictures);
    // `upload` leaves `lastUse` at zero, so new entries need this stamp as much as old ones, or
    // `sweep` would take them for unused.
    for (const Key& key : keys) entries_.at(key).lastUse = frame_;
}

void TextureCache::makePictures(const std::vector<Key>& keys) {
    // A new screen brings a dozen pictures at once. The next few are decoded and scaled on other
    // cores while this one uploads.
    const auto make = [this](const Key& key) {
        return scaled(readPng(assets_.picture(key.name)), key.size, key.lean);
    };
    std::vector<std::future<Image>> images;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        while (images.size() < std::min(i + picturesAhead, keys.size()))
            images.push_back(std::async(make, keys[images.size()]));
        // Futures start in key order, so image `i` belongs to key `i`. `get` also passes on an
        // exception from the decoding.
        const Image image = images[i].get();
        upload(keys[i], image.bytes.data(), image.extent, static_cast<int>(image.rowBytes()));
    }
}

void TextureCache::makeText(const Key& key) {
    TTF_SetFontSize(font_.get(), key.size.height);
    const SDL_Color ink{key.ink->red, key.ink->green, key.ink->blue, SDL_ALPHA_OPAQUE};
    const Surface line(
        checked(TTF_RenderUTF8_Blended(font_.get(), key.name.c_str(), ink), damagedFont_));
    upload(key, line->pixels, {line->w, line->h}, line->pitch);
}

void TextureCache::sweep(long sparePixels) {
    std::vector<decltype(entries_)::iterator> spare;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->second.lastUse != frame_) spare.push_back(entry);
    // Newest first. With 100 spare pixels and entries of 60, 30 and 20, the balance runs 40, 10,
    // -10, and the third goes. Once below zero it stays there, so whatever is older goes too.
    std::ranges::sort(spare, std::greater(), [](auto entry) { return entry->second.lastUse; });
    for (auto entry : spare) {
        sparePixels -= pixelsOf(entry->second);
        // An age of 64 frames may stay, 65 goes whatever the balance. Erasing from a map leaves
        // the other iterators valid.
        if (sparePixels < 0 || frame_ - entry->second.lastUse > framesToKeep) entries_.erase(entry);
    }
    ++frame_;
}

long TextureCache::pixels() const {
    long sum = 0;
    for (const auto& [key, entry] : entries_) sum += pixelsOf(entry);
    return sum;
}

void TextureCache::upload(const Key& key, const void* pixels, Extent extent, int pitch) {
    Texture texture(
        checked(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                  extent.width, extent.height),
                "cannot make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    entries_[key] = {std::move(texture), extent};
}

}  // namespace vorpla::sdl
