#pragma once

#include "shell/main.h"
#include "support/memory_services.h"
#include "support/player.h"

namespace vorpla {

struct Device {
    std::string stored{};
    Extent screen{1080, 1920};
    int cutout = 0;
    bool hasAdverts = false;
    Environment omgeving = ENV_ANDROID;
};

/// A device on which this level has been reached.
Device atLevel(int lvl);

/// The whole game, without a window, a clock or a disk.
struct Game : Player {
    explicit Game(const Device& device = {});

    MemorySound sound;
    MemoryFile file;
    MemoryBrowser browser;
    ScriptedAdverts adverts;
    Main main;

    int lvl() const { return main.progress().lvl(); }
    const Board& board() const;
    const Clip& title() const { return clip("titel_scherm"); }
    /// Taps a button of the title clip.
    void press(std::string_view child) { tap(title().child(child)); }
    bool isBlank() const { return stage.root.children().empty(); }

    /// From the start of the intro to the menu's first frame.
    void skipIntro();
    /// From the start of the intro to a level that has had no frame yet.
    void startLevel();
    /// Plays the stored solution, up to and including the winning frame.
    void solve();
    /// Solves the level, and waits until the next screen has been built.
    void finishLevel();
};

}  // namespace vorpla
