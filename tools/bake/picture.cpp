/*
 * Wraps a cairo image surface as a grid of pixels with plain colours. Cairo stores a pixel as one
 * 32-bit word with the colour multiplied by the opacity, so `set` multiplies, `at` divides again,
 * and both reach the memory through `word`. Pens and overlays draw on the same surface through
 * cairo, so direct access needs a flush before it, and a mark as dirty after a write.
 */
#include "picture.h"

#include <algorithm>
#include <stdexcept>

namespace vorpla::bake {
namespace {

constexpr unsigned opacityShift = 24;
constexpr unsigned redShift = 16;
constexpr unsigned greenShift = 8;
constexpr unsigned blueShift = 0;

double channel(std::uint32_t argb, unsigned shift) {
    // The cast keeps the lowest byte: 0x80FF0000 shifted by 16 is 0x80FF, which becomes 0xFF and
    // so 1.0.
    return static_cast<std::uint8_t>(argb >> shift) / fullByte;
}

std::uint32_t bits(double value, unsigned shift) {
    // Half opacity is 127.5 of 255 and rounds to 128. The clamp keeps a value from spilling into
    // the bits of the next channel.
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * fullByte)) << shift;
}

Colour scaled(Colour colour, double factor) {
    // Works for factors above 1 too, as the lerp carries on beyond `colour`; `at` needs that.
    return mix(black, colour, factor);
}

}  // namespace

Pixel unpack(std::uint32_t argb) {
    return {{channel(argb, redShift), channel(argb, greenShift), channel(argb, blueShift)},
            channel(argb, opacityShift)};
}

Picture::Picture(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports a failed creation through the status, not by a null pointer.
    if (const auto status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

int Picture::width() const {
    return cairo_image_surface_get_width(surface.get());
}

int Picture::height() const {
    return cairo_image_surface_get_height(surface.get());
}

// Cairo keeps colours multiplied by their opacity; only `at` and `set` know.
Pixel Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return {};
    }
    const auto [colour, opacity] = unpack(word(x, y));
    // A clear pixel has no colour left to recover, and its opacity of 0 cannot be divided by.
    return opacity > 0 ? Pixel{scaled(colour, 1 / opacity), opacity} : Pixel{};
}

// x and y must lie inside the picture; unlike `at`, this has no answer for places beyond the
// edges.
void Picture::set(int x, int y, Pixel pixel) {
    const auto [red, green, blue] = scaled(pixel.colour, pixel.opacity);
    word(x, y) = bits(pixel.opacity, opacityShift) | bits(red, redShift) | bits(green, greenShift) |
                 bits(blue, blueShift);
    cairo_surface_mark_dirty(surface.get());
}

Pen Picture::pen() {
    return Pen(cairo_create(surface.get()));
}

void Picture::overlay(const Picture& top) {
    const Pen stretcher = pen();
    cairo_scale(stretcher.get(), static_cast<double>(width()) / top.width(),
                static_cast<double>(height()) / top.height());
    cairo_set_source_surface(stretcher.get(), top.surface.get(), 0, 0);
    // Or the edges of a tile would fade into the nothing around it.
    cairo_pattern_set_extend(cairo_get_source(stretcher.get()), CAIRO_EXTEND_PAD);
    cairo_paint(stretcher.get());
}

void Picture::savePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::uint32_t& Picture::word(int x, int y) const {
    cairo_surface_flush(surface.get());
    void* words = cairo_image_surface_get_data(surface.get());
    // A pixel fills four bytes, so cairo's rows have no padding and `width()` is also the step
    // from row to row.
    return static_cast<std::uint32_t*>(words)[y * width() + x];
}

}  // namespace vorpla::bake
