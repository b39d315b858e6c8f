#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "rules/level.h"

namespace vorpla {

/// How one level is dressed, from the keys of its file. docs/levels.md explains them.
struct Look {
    std::optional<Colour> kleur;               ///< the colour of the background
    Colour dotkleur;                           ///< the colour of the floor dots
    std::map<CellCode, std::string> pictures;  ///< for the objects that the level starts with

    std::string successPicture;
    bool successIsLarge = false;
    bool successIsOffset = false;
    std::string successClip;
    TypeSet clipTypes;
};

Look lookOf(const Level& level);

}  // namespace vorpla
