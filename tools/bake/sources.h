#pragma once

#include "handle.h"
#include "picture.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

namespace vorpla::bake {

/// Where pictures come from: a folder of SVG drawings, and the emoji font.
class Sources {
public:
    Sources(std::filesystem::path drawingsFolder, const std::filesystem::path& fontFile);

    /// A drawing at its own size, or an emoji in the middle of a square. Throws if there is none.
    [[nodiscard]] Picture load(const std::string& source) const;

private:
    std::filesystem::path folder;
    Handle<TTF_Font, TTF_CloseFont> font;
};

}  // namespace vorpla::bake
