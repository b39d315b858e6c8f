/*
 * Locates the game's asset files and moves pictures between PNG files and Image. Assets settles on
 * one folder when it is made, and its lookups go through existing, which throws early with the
 * full path. readPng and writePng use the same byte order, so a picture written by one can be read
 * by the other.
 */
#include "platform/sdl/assets.h"

#include <png.h>

#include "platform/sdl/handles.h"

namespace vorpla::sdl {

namespace fs = std::filesystem;

Assets::Assets() {
    const Owned<char, SDL_free> program(checked(SDL_GetBasePath(), "cannot find the assets"));
    folder_ = fs::path(program.get()) / "vorpla-assets";
    if (!fs::is_directory(folder_))
        folder_ = (fs::path(program.get()) / VORPLA_INSTALLED_ASSETS).lexically_normal();
}

fs::path Assets::picture(std::string_view symbol) const {
    return existing("pictures/" + std::string(symbol) + ".png");
}

fs::path Assets::sound(std::string_view name) const {
    return existing("sounds/" + std::string(name) + ".ogg");
}

fs::path Assets::font() const {
    return existing("font.ttf");
}

fs::path Assets::existing(const std::string& name) const {
    fs::path path = folder_ / name;
    if (!fs::is_regular_file(path)) throw std::runtime_error("missing asset " + path.string());
    return path;
}

Image readPng(const fs::path& path) {
    constexpr png_uint_32 longestSide = 4096;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on every way out, including a refused size or a failed read.
    const Owned<png_image, png_image_free> reading(&png);
    if (png_image_begin_read_from_file(&png, path.c_str()) &&
        std::max(png.width, png.height) <= longestSide) {
        // Set between the two calls: the first fills in the file's own format, and the second
        // converts to the one found here.
        png.format = PNG_FORMAT_BGRA;
        Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
        if (png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error("damaged asset " + path.string());
}

void writePng(const Image& image, const fs::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.extent.width);
    png.height = static_cast<png_uint_32>(image.extent.height);
    png.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.bytes.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vorpla::sdl
