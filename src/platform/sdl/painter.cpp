/*
 * Draws the stage with SDL, repainting no more than has changed. paint flattens the stage into a
 * list and stops if it equals the last one shown; otherwise spritesOf turns the list into textures
 * and boxes in window pixels. damageBetween compares these with the previous sprites, and
 * drawWithin repaints the rectangle it finds. When the renderer does not keep its picture, or the
 * picture is stale, the whole stage is drawn.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <utility>

namespace vorpla::sdl {
namespace {

// Halves go up on both sides of zero, so 2.5 gives 3 and -2.5 gives -2. Rounding thus does not
// change its direction where something crosses the window's edge.
int rounded(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

/// Rounds each edge, so that boxes that touch leave no seam.
SDL_Rect snapped(const Rect& rect) {
    // Boxes from 0 to 2.5 and from 2.5 to 5 become 0 to 3 and 3 to 5. Rounding the widths instead
    // could leave a gap or an overlap.
    const int left = rounded(rect.centre.x - rect.size.width / 2);
    const int top = rounded(rect.centre.y - rect.size.height / 2);
    return {left, top, rounded(rect.centre.x + rect.size.width / 2) - left,
            rounded(rect.centre.y + rect.size.height / 2) - top};
}

/// Keeps the size, so that a picture is the same texture wherever it slides.
SDL_Rect centred(Extent extent, Point centre) {
    return {rounded(centre.x - extent.width / 2.0), rounded(centre.y - extent.height / 2.0),
            extent.width, extent.height};
}

/// None for a box, or for what is too small to see.
std::optional<TextureCache::Key> textureOf(const Drawing& drawing) {
    const Extent size{rounded(drawing.bounds.size.width), rounded(drawing.bounds.size.height)};
    const auto* picture = std::get_if<Picture>(&drawing.content);
    const auto* text = std::get_if<Text>(&drawing.content);
    if (picture != nullptr && size.width > 0 && size.height > 0)
        return TextureCache::Key{picture->symbol, size, rounded(picture->lean * size.width)};
    if (text != nullptr && !text->words.empty() && size.height > 0)
        return TextureCache::Key{text->words, size, 0, text->colour};
    return std::nullopt;
}

bool covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect common;
    return SDL_IntersectRect(&outer, &inner, &common) && SDL_RectEquals(&common, &inner);
}

}  // namespace

bool Painter::Sprite::operator==(const Sprite& other) const {
    return texture == other.texture && SDL_RectEquals(&place, &other.place) &&
           colour == other.colour && alpha == other.alpha;
}

Painter::Painter(SDL_Renderer& renderer, const Assets& assets, bool keepsPicture)
    : renderer_(renderer), cache_(renderer, assets), keepsPicture_(keepsPicture) {}

std::optional<SDL_Rect> Painter::paint(const Stage& stage) {
    DrawList list = flatten(stage);
    if (!isStale_ && list == shown_) return std::nullopt;
    shown_ = std::move(list);

    SDL_Rect target{};
    SDL_GetRendererOutputSize(&renderer_, &target.w, &target.h);
    const Transform view = letterbox({stage.stageWidth, stage.stageHeight}, {target.w, target.h});
    const SDL_Rect area = snapped(view(Rect{stage.centre(), stage.size()}));
    // spritesOf takes its list by value and scales that copy, so shown_ stays in stage units for
    // the comparison with the next list.
    const Sprites before = std::exchange(sprites_, spritesOf(shown_, view, area));

    // The exchange stands first so that it runs in any case and clears the flag.
    const bool isWhole = std::exchange(isStale_, false) || !keepsPicture_;
    // Clearing is needed only where the stage leaves bars at the sides; the stage's own area is
    // painted over below.
    if (isWhole && !covers(area, target)) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);
    }
    SDL_Rect damage = isWhole ? area : damageBetween(before, sprites_);
    // A changed list may still give the same sprites, or differ only outside the stage. The damage
    // is then empty and nothing is drawn.
    if (!SDL_IntersectRect(&damage, &area, &damage)) return std::nullopt;
    drawWithin(damage);
    cache_.sweep(static_cast<long>(area.w) * area.h / 2);
    return isWhole ? target : damage;
}

Painter::Sprite Painter::spriteOf(const Drawing& drawing) const {
    const auto alpha = static_cast<Uint8>(rounded(drawing.opacity * SDL_ALPHA_OPAQUE));
    if (const auto* box = std::get_if<Box>(&drawing.content))
        return {nullptr, snapped(drawing.bounds), box->colour, alpha};
    const std::optional<TextureCache::Key> key = textureOf(drawing);
    // An empty sprite has an empty place, which intersects nothing, so spritesOf leaves it out.
    if (!key) return {};
    const TextureCache::Entry& entry = cache_.at(*key);
    // A leaning picture is wider, and keeps its feet where they were.
    const Point centre = drawing.bounds.centre + Point{key->lean / 2.0, 0};
    return {entry.texture.get(), centred(entry.extent, centre), {}, alpha};
}

Painter::Sprites Painter::spritesOf(DrawList list, const Transform& view, const SDL_Rect& area) {
    std::set<TextureCache::Key> textures;
    for (Drawing& drawing : list) {
        drawing.bounds = view(drawing.bounds);
        if (const auto key = textureOf(drawing)) textures.insert(*key);
    }
    // The keys are gathered first, so that the cache is prepared for the whole list before
    // spriteOf looks up single entries.
    cache_.prepare(textures);

    // A sprite the size of the stage lies under all others. drawWithin relies on it to be an
    // opaque box without a texture.
    Sprites sprites{{.place = area}};
    for (const Drawing& drawing : list)
        if (const Sprite sprite = spriteOf(drawing); SDL_HasIntersection(&sprite.place, &area))
            sprites.push_back(sprite);
    return sprites;
}

SDL_Rect Painter::damageBetween(const Sprites& before, const Sprites& after) {
    // What both lists start or end with stays as it is; all between may look different.
    const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
    // The search from the back stops where the one from the front did, so no sprite is matched
    // twice. From A B C D to A X C D, just B and X are left, and the damage is the rectangle
    // around both.
    const auto [oldLast, newLast] = std::mismatch(before.rbegin(), std::reverse_iterator(oldFirst),
                                                  after.rbegin(), std::reverse_iterator(newFirst));
    SDL_Rect damage{};
    const auto include = [&](const Sprite& sprite) {
        const SDL_Rect soFar = damage;
        SDL_UnionRect(&soFar, &sprite.place, &damage);
    };
    std::for_each(oldFirst, oldLast.base(), include);
    std::for_each(newFirst, newLast.base(), include);
    return damage;
}

void Painter::draw(const Sprite& sprite) {
    if (sprite.texture != nullptr) {
        SDL_SetTextureAlphaMod(sprite.texture, sprite.alpha);
        SDL_RenderCopy(&renderer_, sprite.texture, nullptr, &sprite.place);
        return;
    }
    const auto [red, green, blue] = sprite.colour;
    SDL_SetRenderDrawBlendMode(
        &renderer_, sprite.alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, red, green, blue, sprite.alpha);
    SDL_RenderFillRect(&renderer_, &sprite.place);
}

void Painter::drawWithin(const SDL_Rect& area) {
    const auto hidesAllBelow = [&](const Sprite& sprite) {
        return sprite.texture == nullptr && sprite.alpha == SDL_ALPHA_OPAQUE &&
               covers(sprite.place, area);
    };
    // Searches from the top for the highest box that hides the whole area, and starts drawing
    // there. One must exist, or the step back would land before the first sprite.
    const auto lowest =
        std::ranges::find_if(sprites_.rbegin(), sprites_.rend(), hidesAllBelow).base() - 1;
    // Sprites that merely touch the area are drawn in full, and the clip keeps them from painting
    // over what is outside it.
    SDL_RenderSetClipRect(&renderer_, &area);
    std::for_each(lowest, sprites_.end(), [&](const Sprite& sprite) {
        if (SDL_HasIntersection(&sprite.place, &area)) draw(sprite);
    });
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderFlush(&renderer_);
}

}  // namespace vorpla::sdl
