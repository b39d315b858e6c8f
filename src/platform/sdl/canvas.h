#pragma once

#include "platform/sdl/painter.h"

namespace vorpla::sdl {

/// Paints into memory with the software renderer, just as a window without a GPU does.
class Canvas {
public:
    explicit Canvas(Extent extent)
        : image_(extent),
          surface_(checked(SDL_CreateRGBSurfaceWithFormatFrom(
                               image_.bytes.data(), extent.width, extent.height, 0,
                               static_cast<int>(image_.rowBytes()), SDL_PIXELFORMAT_XRGB8888),
                           "cannot make a canvas")),
          renderer_(checked(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a renderer")) {
    }

    Painter& painter() { return painter_; }

    /// A copy of what has been painted.
    Image snapshot() const {
        Image copy = image_;
        for (std::size_t i = Image::channels - 1; i < copy.bytes.size(); i += Image::channels)
            copy.bytes[i] = SDL_ALPHA_OPAQUE;
        return copy;
    }

private:
    Assets assets_;
    Image image_;
    Surface surface_;
    Renderer renderer_;
    Painter painter_{*renderer_, assets_, true};
};

}  // namespace vorpla::sdl
