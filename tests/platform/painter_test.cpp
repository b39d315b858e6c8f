/*
 * Checks scaling of an image and the painter's work on a running game. The painter tests advance a
 * Game, paint its stage on an SDL canvas and judge the canvas bytes, the result of paint or the
 * size of the cache. The painter builds on its earlier paints, so one canvas has to serve a whole
 * run.
 */
#include <gtest/gtest.h>

#include "platform/sdl/canvas.h"
#include "support/game.h"

namespace vorpla {
namespace {

constexpr Extent small{270, 480};

TEST(Scaling, AveragesDetailAndKeepsClearPixelsFromTintingAnEdge) {
    Image stripes({64, 64});
    // Every second pixel becomes opaque white; as the width of 64 is even, this gives upright
    // stripes.
    for (std::size_t i = 0; i < stripes.bytes.size(); i += 2 * Image::channels)
        std::fill_n(&stripes.bytes[i], Image::channels, 255);
    for (int lean : {0, 3, -3}) {
        const Image result = scaled(stripes, {9, 9}, lean);
        EXPECT_EQ(result.extent, (Extent{9 + std::abs(lean), 9}));
        const auto middle = result.row(4).subspan(5 * Image::channels);
        // The colour stays 255 while alpha falls to about 255 / 2, so clear pixels thin the edge
        // without darkening it.
        EXPECT_EQ(middle[0], 255);
        EXPECT_NEAR(middle[3], 128, 3);
    }
}

TEST(Painter, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll) {
    for (int lvl : {1, 6, 9, 11}) {
        Game game({.stored = atLevel(lvl).stored, .screen = small});
        sdl::Canvas canvas({300, 480});
        const auto paintFrames = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                game.tick();
                canvas.painter().paint(game.stage);
            }
        };
        game.startLevel();
        for (Direction move : game.board().level().solution) {
            game.swipe(move);
            paintFrames(framesPerMove);
        }
        paintFrames(10);

        // A new canvas has no earlier picture to build on, so it has to paint everything.
        sdl::Canvas fresh({300, 480});
        fresh.painter().paint(game.stage);
        EXPECT_TRUE(canvas.snapshot().bytes == fresh.snapshot().bytes) << "level " << lvl;
    }
}

TEST(Painter, PaintsNothingWhileNothingChanges) {
    Game game({.screen = small});
    sdl::Canvas canvas(small);
    game.startLevel();
    game.tick(5);
    EXPECT_TRUE(canvas.painter().paint(game.stage));
    game.tick(40);
    EXPECT_FALSE(canvas.painter().paint(game.stage));

    game.solve();
    EXPECT_TRUE(canvas.painter().paint(game.stage));
    game.stage.deactivate();
    game.tick(3);
    EXPECT_TRUE(canvas.painter().paint(game.stage)) << "clips play on without the focus";
}

TEST(Painter, TheCacheDoesNotGrowFromLevelToLevel) {
    Game game({.screen = small});
    sdl::Canvas canvas(small);
    game.startLevel();
    for (int lvl = 1; lvl <= endlvl; ++lvl) {
        canvas.painter().paint(game.stage);
        // The limit is 270 * 480 * 3 / 4 = 97200 pixels, less than one full screen, whatever the
        // level.
        EXPECT_LT(canvas.painter().cache().pixels(), small.width * small.height * 3 / 4);
        game.finishLevel();
    }
}

}  // namespace
}  // namespace vorpla
