/*
 * Loads a picture from an SVG file through librsvg, or from an emoji through SDL_ttf. The emoji
 * takes more steps: it is rendered to a surface, copied into a Picture, measured for its ink and
 * centred in a square. Failures of the libraries become std::runtime_error, and handles free the
 * objects that the libraries hand over.
 */
#include "sources.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

namespace vorpla::bake {
namespace {

/// The font holds bitmaps of one size only: these pixels wide and high, at this point size.
constexpr int glyphWidth = 136;
constexpr int glyphHeight = 128;
constexpr int glyphPoints = 109;

[[noreturn]] void fail(GError* error) {
    // Frees the error once its message has been copied into the exception.
    const Handle<GError, g_error_free> owned(error);
    throw std::runtime_error(owned->message);
}

Picture renderDrawing(const std::filesystem::path& file) {
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!svg) {
        fail(error);
    }
    RsvgRectangle page{};
    // Fails if the size is given in percentages, for instance, as there is then no size in pixels.
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &page.width, &page.height) == FALSE) {
        throw std::runtime_error(file.string() + " has no width and height");
    }
    // A page 10.2 pixels wide gets 11, so nothing is cut off. `page` keeps the exact size, so the
    // drawing is not stretched to fill them.
    Picture picture(static_cast<int>(std::ceil(page.width)),
                    static_cast<int>(std::ceil(page.height)));
    if (rsvg_handle_render_document(svg.get(), picture.pen().get(), &page, &error) == FALSE) {
        fail(error);
    }
    return picture;
}

Picture pictureOf(const SDL_Surface& argb) {
    const auto* words = static_cast<const std::uint32_t*>(argb.pixels);
    // The pitch is in bytes and may include padding, so a row can be longer than `w` words.
    const int wordsPerRow = argb.pitch / argb.format->BytesPerPixel;
    return paint(argb.w, argb.h, [&](int x, int y) { return unpack(words[y * wordsPerRow + x]); });
}

/// The smallest rectangle that holds all that shows; empty if nothing does.
SDL_Rect inkOf(const Picture& picture) {
    SDL_Rect ink{};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).opacity > 0) {
                const SDL_Rect speck{x, y, 1, 1};
                // SDL takes the union with an empty rectangle to be the other one, so the first
                // speck replaces the start value and the corner at 0,0 is not drawn in.
                SDL_UnionRect(&ink, &speck, &ink);
            }
        }
    }
    return ink;
}

Picture centredInSquare(const Picture& picture, const SDL_Rect& ink) {
    // Ink 100 wide and 120 high at x = 18 gives a side of 128 and a `left` of 18 - 14 = 4. Larger
    // ink widens the square instead of being cut.
    const int side = std::max({glyphHeight, ink.w, ink.h});
    const int left = ink.x - (side - ink.w) / 2;
    const int top = ink.y - (side - ink.h) / 2;
    // This may read beyond the glyph, where `at` answers with clear pixels.
    return paint(side, side, [&](int x, int y) { return picture.at(left + x, top + y); });
}

Picture renderEmoji(TTF_Font* font, const std::string& emoji) {
    const Handle<SDL_Surface, SDL_FreeSurface> text(
        TTF_RenderUTF8_Blended(font, emoji.c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}));
    // The font shows what it lacks as a blank, and a sequence it cannot join as several glyphs.
    if (text && text->w <= glyphWidth) {
        const Picture glyph = pictureOf(*text);
        if (const SDL_Rect ink = inkOf(glyph); ink.w > 0) {
            return centredInSquare(glyph, ink);
        }
    }
    throw std::runtime_error("'" + emoji + "' is neither an .svg file nor one glyph of the font");
}

TTF_Font* openFont(const std::filesystem::path& file) {
    // SDL_ttf has to be started before it can open a font; a failure of either step ends in null
    // here.
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), glyphPoints) : nullptr;
    if (font == nullptr) {
        throw std::runtime_error(std::string("no emoji font: ") + TTF_GetError());
    }
    return font;
}

}  // namespace

Sources::Sources(std::filesystem::path drawingsFolder, const std::filesystem::path& fontFile)
    : folder(std::move(drawingsFolder)), font(openFont(fontFile)) {}

Picture Sources::load(const std::string& source) const {
    // Case counts: a name that ends in .SVG is taken for an emoji.
    return source.ends_with(".svg") ? renderDrawing(folder / source)
                                    : renderEmoji(font.get(), source);
}

}  // namespace vorpla::bake
