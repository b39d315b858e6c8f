#pragma once

#include <set>

#include "library/clip_design.h"

namespace vorpla {

/// Makes pictures, clips, buttons and screens by symbol name, from the tables in assets/pictures.
class Library {
public:
    using Names = std::set<std::string, std::less<>>;

    Library();

    /// These throw for a symbol that the tables lack.
    std::unique_ptr<Node> make(std::string_view symbol) const;
    std::unique_ptr<Clip> makeClip(std::string_view symbol) const;

    const Names& pictures() const { return pictures_; }
    const ClipDesigns& clips() const { return clips_; }

private:
    std::unique_ptr<Node> makeElement(const ClipDesign::Element& element) const;

    Names pictures_;
    ClipDesigns clips_;
};

}  // namespace vorpla
