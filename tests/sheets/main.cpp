// Draws contact sheets of every level and every screen with the game's own renderer, for a person
// to look through:  vorpla-sheets FOLDER

#include <iostream>

#include "early/main.h"
#include "platform/sdl/canvas.h"
#include "support/game.h"

namespace vorpla {
namespace {

namespace fs = std::filesystem;

constexpr Extent phone{360, 640};
// Ticks to wait before a picture is taken.
constexpr int fadeFrames = 5;

/// Screenshots side by side, row under row.
class Sheet {
public:
    // Every picture brings its own gap, half on each side: a 5 by 2 sheet of phone screens is 366
    // * 5 = 1830 wide and 646 * 2 = 1292 high.
    Sheet(Extent cell, int columns, int rows)
        : cell_(cell),
          columns_(columns),
          image_({(cell.width + gap) * columns, (cell.height + gap) * rows}) {
        std::ranges::fill(image_.bytes, 255);
    }

    void add(const Stage& stage) {
        sdl::Canvas canvas(cell_);
        canvas.painter().paint(stage);
        const Image shot = canvas.snapshot();
        // Pictures fill the sheet row by row. With five phone columns, picture 7 lands in column
        // 2, row 1, so left is 2 * 366 + 3 = 735. There is no check for a full sheet, so callers
        // must add at most columns * rows pictures.
        const int left = count_ % columns_ * (cell_.width + gap) + gap / 2;
        const int top = count_ / columns_ * (cell_.height + gap) + gap / 2;
        for (int y = 0; y < cell_.height; ++y)
            std::ranges::copy(
                shot.row(y),
                &image_.row(top + y)[static_cast<std::size_t>(left) * Image::channels]);
        ++count_;
    }

    void save(const fs::path& path) const { sdl::writePng(image_, path); }

private:
    static constexpr int gap = 6;

    Extent cell_;
    int columns_;
    int count_ = 0;
    Image image_;
};

/// A level at its start goes on one sheet, and solved on the other.
void addLevel(Player& player, const Board& board, Sheet& starts, Sheet& ends) {
    // The first picture must come before the solution is played, as both are taken from the same
    // stage.
    player.tick(fadeFrames);
    starts.add(player.stage);
    player.play(board.level().solution);
    ends.add(player.stage);
}

void drawLevels(const fs::path& folder) {
    constexpr int levelsPerSheet = 10;
    for (int first = 1; first <= endlvl; first += levelsPerSheet) {
        Sheet starts(phone, 5, 2);
        // Copied while still blank, so both sheets start with the same size and an empty count.
        Sheet ends = starts;
        // Each sheet takes ten levels without a test against endlvl, so the number of levels has
        // to be a multiple of ten, as 50 is.
        for (int lvl = first; lvl < first + levelsPerSheet; ++lvl) {
            Game game(atLevel(lvl));
            game.startLevel();
            addLevel(game, game.board(), starts, ends);
        }
        starts.save(folder / ("levels-" + std::to_string(first) + ".png"));
        ends.save(folder / ("solved-" + std::to_string(first) + ".png"));
    }
}

void drawEarlyLevels(const fs::path& folder) {
    // Twelve places hold the eleven early levels; the last one stays white.
    Sheet starts(phone, 6, 2);
    Sheet ends = starts;
    for (int lvl = 1; lvl <= earlyLevelCount; ++lvl) {
        Player player;
        early::LevelScreen level(player.stage, library(), lvl, {});
        addLevel(player, level.board(), starts, ends);
    }
    starts.save(folder / "levels-early.png");
    ends.save(folder / "solved-early.png");
}

void addScreens(Sheet& sheet, Extent screen, int cutout) {
    Game game({.stored = "sohigh=12", .screen = screen, .cutout = cutout, .hasAdverts = true});
    const auto shoot = [&](int frames) {
        game.tick(frames);
        sheet.add(game.stage);
    };
    // Three pictures of the opening screen, after 10, 160 and 180 ticks in all.
    shoot(10);
    shoot(150);
    shoot(20);
    for (const char* button : {"buttonconfig", "buttoninfo"}) {
        game.press(button);
        shoot(fadeFrames);
        game.press("buttonback");
    }
    game.press("buttonplay");
    // One move is played so that the picture shows a level under way.
    game.play({game.board().level().solution.front()});
    shoot(fadeFrames);
}

void drawScreens(const fs::path& folder) {
    for (Extent screen : {Extent{1080, 1440}, Extent{1080, 1920}, Extent{1080, 2520}}) {
        Sheet sheet({screen.width * 3 / 10, screen.height * 3 / 10}, 6, 2);
        // Each call adds 3 + 2 + 1 = 6 pictures, so the two cutouts fill one row each.
        for (int cutout : {0, 90}) addScreens(sheet, screen, cutout);
        sheet.save(folder / ("screens-" + std::to_string(screen.height) + ".png"));
    }
}

void drawEnding(const fs::path& folder) {
    Sheet sheet({270, 480}, 7, 2);
    Game game(atLevel(endlvl));
    game.startLevel();
    game.finishLevel();
    // Each tap leads on from one ending picture to the next until the status changes; the sheet
    // has room for 14 of them.
    for (; game.main.backstatus() == STATUS_END; game.tap(game.stage.centre())) {
        game.tick(fadeFrames);
        sheet.add(game.stage);
    }
    sheet.save(folder / "ending.png");
}

}  // namespace
}  // namespace vorpla

int main(int argc, char** argv) {
    using namespace vorpla;
    if (argc != 2) {
        std::cerr << "usage: vorpla-sheets FOLDER\n";
        return EXIT_FAILURE;
    }
    // The folder is made first, as the drawing functions write straight into it; one that already
    // exists is fine.
    std::filesystem::create_directories(argv[1]);
    for (const auto draw : {drawScreens, drawLevels, drawEarlyLevels, drawEnding}) draw(argv[1]);
}
