#pragma once

#include "colour.h"
#include "handle.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace vorpla::bake {

/// The colour is not multiplied by the opacity.
struct Pixel {
    Colour colour;
    double opacity = 0;
};

using Pen = Handle<cairo_t, cairo_destroy>;

/// A rectangle of pixels, clear at first, to be painted pixel by pixel or with a pen.
class Picture {
public:
    Picture(int width, int height);

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;

    /// Everything beyond the edges is clear.
    [[nodiscard]] Pixel at(int x, int y) const;
    void set(int x, int y, Pixel pixel);

    [[nodiscard]] Pen pen();

    /// Lays `top` over this picture, stretched to the same size.
    void overlay(const Picture& top);

    void savePng(const std::filesystem::path& file) const;

private:
    [[nodiscard]] std::uint32_t& word(int x, int y) const;

    Handle<cairo_surface_t, cairo_surface_destroy> surface;
};

/// A new picture whose every pixel is `pixelAt(x, y)`.
Picture paint(int width, int height, auto pixelAt) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.set(x, y, pixelAt(x, y));
        }
    }
    return picture;
}

/// Reads 0xAARRGGBB, in which the colour is not multiplied by the opacity.
Pixel unpack(std::uint32_t argb);

}  // namespace vorpla::bake
