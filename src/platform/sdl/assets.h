#pragma once

#include <filesystem>
#include <string_view>

#include "platform/image.h"

namespace vorpla::sdl {

/// The folder with the baked pictures, the sounds and the font.
class Assets {
public:
    /// Looks beside the program, as in a build folder, and then where an install puts them.
    Assets();

    /// These throw when the file is missing.
    std::filesystem::path picture(std::string_view symbol) const;
    std::filesystem::path sound(std::string_view name) const;
    std::filesystem::path font() const;

private:
    std::filesystem::path existing(const std::string& name) const;

    std::filesystem::path folder_;
};

/// Gives blue, green, red and alpha bytes. Throws for a damaged file.
Image readPng(const std::filesystem::path& path);
void writePng(const Image& image, const std::filesystem::path& path);

}  // namespace vorpla::sdl
