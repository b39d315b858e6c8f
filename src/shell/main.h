#pragma once

#include <variant>

#include "board/hint_replay.h"
#include "board/level_screen.h"
#include "shell/end_screen.h"
#include "shell/intro.h"
#include "shell/menu.h"
#include "shell/side_screens.h"

namespace vorpla {

/// The screen, as the back key sees it.
enum BackStatus {
    STATUS_INTRO,
    STATUS_MENU,
    STATUS_LEVEL,
    STATUS_SOLUTIONPLAY,
    STATUS_INFO,
    STATUS_CONFIG,
    STATUS_END,
};

/// What the game needs of the device, beside its stage.
struct Services {
    Sound& sound;
    StoreFile& storeFile;
    Browser& browser;
    AdvertService& adverts;
    ConsentService& consent;
    unsigned randomSeed;
};

/// The game. It owns all state, and decides which screen follows which.
class Main {
public:
    Main(Stage& stage, const Library& library, const Services& services, BuildSettings settings);

    BackStatus backstatus() const { return backstatus_; }
    const Progress& progress() const { return progress_; }
    /// Null unless a level or its hint replay is on screen.
    const Board* board() const;

private:
    /// No screen, until an advert has answered.
    using Blank = std::monostate;
    /// No screen, but a tick handler that will bring the next.
    using Waiting = Handler;

    /// Takes the screen down, whichever it is, and builds the next.
    template <class Screen, class... Arguments>
    void show(BackStatus status, Arguments&&... arguments);

    void initTheIntro();
    void showMenu(int pauzetel);
    void toonmenu();  ///< show menu
    void tooninfo();  ///< show information
    void onConfigClickEvent();
    void playbuttonClickEvent();

    void initMainGameLevel();
    void startHintReplay();
    void sluitlevel();  ///< close level
    void onLevelSolved();
    void onLevelFinished();
    void awaitNextLevel();
    void onBackClickEvent();
    void backClickedLoop();
    void onHintClickEvent();

    void initEndLevel();
    void onEndFinished();
    void onKeyDown();

    Stage& stage_;
    const Library& library_;
    Browser& browser_;
    const BuildSettings settings_;
    Store vorplashared;
    Progress progress_;
    Music music_;
    Adverts adverts_;
    Faces faces_;
    BackStatus backstatus_ = STATUS_INTRO;
    Handler backKey_;
    std::variant<Blank, Waiting, Intro, Menu, InfoScreen, ConfigScreen, LevelScreen, HintReplay,
                 EndScreen>
        screen_;
};

}  // namespace vorpla
