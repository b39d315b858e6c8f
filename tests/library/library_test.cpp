/*
 * Checks that the library is complete and well formed: that symbols can be made, that picture and
 * sound files load, that loops run smoothly and that errors in the clip table name their line.
 */
#include "library/library.h"

#include <gmock/gmock.h>

#include "board/staging.h"
#include "platform/sdl/assets.h"
#include "shell/music.h"
#include "support/player.h"

namespace vorpla {
namespace {

TEST(Library, EverySymbolCanBeMadeAndEveryFileLoads) {
    const sdl::Assets assets;
    for (const auto& clip : library().clips()) EXPECT_NO_THROW(library().make(clip.first));
    for (const std::string& symbol : library().pictures())
        EXPECT_NO_THROW(sdl::readPng(assets.picture(symbol)));
    for (std::string_view song : songs) EXPECT_NO_THROW(assets.sound(song));
    for (std::string_view effect : {sndSucces, sndHey}) EXPECT_NO_THROW(assets.sound(effect));
    EXPECT_THROW(library().make("spr_unheard_of"), std::out_of_range);
}

TEST(Library, HasThePicturesOfKindsThatNoLevelOfTheGameUses) {
    for (const char* name : {"trample", "schaats"}) {
        const Staging& staging = stagingOf(*findKind(name, Edition::game));
        // A kind may leave either symbol empty, which means there is no picture to look for.
        for (std::string_view symbol : {staging.made, staging.reverted})
            EXPECT_TRUE(symbol.empty() || library().pictures().contains(symbol)) << symbol;
    }
}

TEST(Library, EveryLoopMovesAndHasNoSeam) {
    for (const auto& [name, design] : library().clips()) {
        if (!design.plays) continue;
        std::vector<double> steps;
        // Starting from the last frame makes the first step the one across the seam, so a jump
        // there fails like any other.
        const ClipDesign::Element* before = &design.elements.back();
        for (const ClipDesign::Element& frame : design.elements) {
            const auto lean = [](auto& element) { return std::get<Picture>(element.content).lean; };
            // Times the width of a picture, a change of lean becomes a distance that can be added
            // to the others.
            steps.push_back(std::abs(frame.place.centre.y - before->place.centre.y) +
                            std::abs(frame.place.size.height - before->place.size.height) +
                            std::abs(lean(frame) - lean(*before)) * pictureSize.width);
            before = &frame;
        }
        EXPECT_THAT(steps, testing::SizeIs(30)) << name;
        // The largest step must exceed 1, or the loop would hardly move, and stay below 15, or it
        // would jump.
        EXPECT_GT(std::ranges::max(steps), 1) << name;
        EXPECT_LT(std::ranges::max(steps), 15) << name;
    }
}

TEST(Library, ABadLineOfTheClipTableIsNamed) {
    for (const char* line : {"box red 0 0 1 1", "spr_x 0 0 1", "loop b spr_x wobble", "clip a 1 1"})
        EXPECT_THAT(
            [&] { parseClips(std::string("clip a 1 1\n") + line); },
            testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("clips.txt:2: ")));
}

}  // namespace
}  // namespace vorpla
