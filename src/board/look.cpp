/*
 * Reads how a level is dressed from the text values of its keys, each split into words at white
 * space. A background that does not parse leaves no colour, and BoardView then draws none; the
 * dots fall back to a default colour.
 */
#include "board/look.h"

#include <sstream>

namespace vorpla {

Look lookOf(const Level& level) {
    const auto wordsOf = [&](std::string_view key) {
        return std::istringstream(std::string(level.valueOf(key)));
    };
    Look look;
    look.kleur = parseColour(level.valueOf("background"));
    look.dotkleur = parseColour(level.valueOf("dots")).value_or(Colour{});

    std::istringstream pictures = wordsOf("pictures");
    // Reads pairs of a code and a picture name until no further code follows. A code given twice
    // keeps the later name.
    for (CellCode code = 0; pictures >> code;) pictures >> look.pictures[code];

    std::istringstream success = wordsOf("success");
    success >> look.successPicture;
    // The words after the picture name may come in any order, and unknown ones are ignored.
    for (std::string word; success >> word;) {
        if (word == "large") look.successIsLarge = true;
        if (word == "offset") look.successIsOffset = true;
    }

    std::istringstream clip = wordsOf("clip");
    clip >> look.successClip;
    // The first word is the clip; the types after it are gathered into one set.
    for (CellType type = 0; clip >> type;) look.clipTypes = look.clipTypes | TypeSet{type};
    return look;
}

}  // namespace vorpla
