/*
 * Builds node trees from two embedded tables that are read once, on construction. A symbol is
 * either a plain picture, which becomes a single node, or a design, which becomes a `Clip`.
 * `makeClip` and `makeElement` call each other for clips within clips, so a design must not
 * contain itself, directly or through others.
 */
#include "library/library.h"

#include <sstream>

#include "embedded/picture_tables.h"

namespace vorpla {
namespace {

/// The rest of each row is the baker's business.
Library::Names firstWordsOf(std::string_view table) {
    Library::Names names;
    std::istringstream rows{std::string(table)};
    // The loop's last step drops the rest of the row, for comment rows too, so `word` is always
    // the first of its row.
    for (std::string word, rest; rows >> word; std::getline(rows, rest))
        if (!word.starts_with('#')) names.insert(word);
    return names;
}

}  // namespace

Library::Library()
    : pictures_(firstWordsOf(embedded::pictureTables("pictures.txt"))),
      clips_(parseClips(embedded::pictureTables("clips.txt"))) {}

std::unique_ptr<Node> Library::make(std::string_view symbol) const {
    // A picture takes precedence over a clip of the same name.
    if (!pictures_.contains(symbol)) return makeClip(symbol);
    return std::make_unique<Node>(Picture{std::string(symbol)}, Rect{{}, pictureSize});
}

std::unique_ptr<Clip> Library::makeClip(std::string_view symbol) const {
    const auto found = clips_.find(symbol);
    if (found == clips_.end()) throw std::out_of_range("no symbol " + std::string(symbol));
    const auto& [name, design] = *found;

    auto clip = std::make_unique<Clip>(name, design.size, design.frameCount);
    for (const ClipDesign::Element& element : design.elements)
        clip->add(element.name, makeElement(element),
                  element.frames.value_or(FrameRange{1, design.frameCount}));
    // Starts only after all elements are in.
    if (design.plays) clip->gotoAndPlay(1);
    return clip;
}

std::unique_ptr<Node> Library::makeElement(const ClipDesign::Element& element) const {
    const auto* picture = std::get_if<Picture>(&element.content);
    // Boxes and texts give null here and, like plain pictures, become single nodes.
    if (picture == nullptr || pictures_.contains(picture->symbol))
        return std::make_unique<Node>(element.content, element.place);

    std::unique_ptr<Clip> clip = makeClip(picture->symbol);
    clip->position = element.place.centre;
    clip->scaleTo(element.place.size);
    // Overrides how the nested clip was left by `makeClip`; a frame that it lacks throws.
    if (element.playFrom) clip->gotoAndPlay(*element.playFrom);
    return clip;
}

}  // namespace vorpla
