/*
 * Holds one screen at a time in `screen_` and moves between screens through the callbacks it hands
 * to them. A new screen is built by `show`, which also records the status for the back key. A
 * level screen that is left first gives way to `Blank` or `Waiting`, so it is gone before an
 * advert, the menu or the next level comes. Progress, music, adverts and the menu's faces live
 * here and outlast the screens that use them.
 */
#include "shell/main.h"

namespace vorpla {

// `screen_` is declared last, so it is destroyed first, while the members its screens refer to
// still exist. The intro is built in the body, once those members are ready.
Main::Main(Stage& stage, const Library& library, const Services& services, BuildSettings settings)
    : stage_(stage),
      library_(library),
      browser_(services.browser),
      settings_(std::move(settings)),
      vorplashared(services.storeFile),
      progress_(vorplashared),
      music_(stage, services.sound, vorplashared),
      adverts_(stage, services.adverts, services.consent, settings_),
      faces_{std::mt19937(services.randomSeed)},
      backKey_(stage, Event::backKey, [this] { onKeyDown(); }) {
    initTheIntro();
}

const Board* Main::board() const {
    if (const auto* level = std::get_if<LevelScreen>(&screen_)) return &level->board();
    if (const auto* replay = std::get_if<HintReplay>(&screen_)) return &replay->board();
    return nullptr;
}

// `emplace` destroys the old screen before it builds the new one, often from within a callback of
// the old, so that screen must not be used afterwards.
template <class Screen, class... Arguments>
void Main::show(BackStatus status, Arguments&&... arguments) {
    backstatus_ = status;
    screen_.emplace<Screen>(stage_, library_, std::forward<Arguments>(arguments)...);
}

void Main::initTheIntro() {
    show<Intro>(STATUS_INTRO, music_, adverts_, [this] { showMenu(Intro::lastTick); });
}

void Main::showMenu(int pauzetel) {
    show<Menu>(STATUS_MENU, progress_, faces_, pauzetel,
               MenuEvents{[this] { playbuttonClickEvent(); }, [this] { onConfigClickEvent(); },
                          [this] { tooninfo(); }});
}

void Main::toonmenu() {
    // From 171 the face first changes after 8 ticks; the intro hands over 170 and so gives 9.
    showMenu(Menu::faceShownTick);
}

void Main::tooninfo() {
    show<InfoScreen>(STATUS_INFO, settings_, browser_, [this] { toonmenu(); });
}

void Main::onConfigClickEvent() {
    show<ConfigScreen>(STATUS_CONFIG, settings_, browser_, music_, adverts_.consent,
                       [this] { toonmenu(); });
}

void Main::playbuttonClickEvent() {
    faces_.zif = 1;
    music_.stopSong();
    initMainGameLevel();
}

void Main::initMainGameLevel() {
    show<LevelScreen>(STATUS_LEVEL, progress_.lvl(),
                      LevelEvents{.framePlayed = [this] { adverts_.countFrameOfPlay(); },
                                  .solved = [this] { onLevelSolved(); },
                                  .cheer = [this] { music_.playEffect(sndHey); },
                                  .finished = [this] { onLevelFinished(); },
                                  .onBackClickEvent = [this] { onBackClickEvent(); },
                                  .onHintClickEvent = [this] { onHintClickEvent(); }});
    // After level 6 the songs start over: level 7 gives (7 - 1) % 6 + 1 = 1.
    music_.startSong(lvlsongnr(progress_.lvl()));
}

void Main::startHintReplay() {
    show<HintReplay>(STATUS_SOLUTIONPLAY, progress_.lvl(), [this] { initMainGameLevel(); });
}

void Main::sluitlevel() {
    // The status stays as it was, so `onKeyDown` has to look at `screen_` to tell this gap from a
    // level in play.
    screen_.emplace<Blank>();
    music_.stopSong();
}

void Main::onLevelSolved() {
    // First of all, since a damaged jingle or picture ends the game.
    progress_.countWin();
    music_.stopSong();
    music_.playEffect(sndSucces);
}

void Main::onLevelFinished() {
    screen_.emplace<Waiting>(stage_, Event::tick, [this] { awaitNextLevel(); });
    progress_.advance();
    adverts_.interadregel();
}

void Main::awaitNextLevel() {
    if (stage_.isdeactivated() || !adverts_.interlevelad_done()) return;
    // After the last level `lvl()` is `endlvl` + 1, which `returnToLastLevel` undoes when the end
    // screen is over.
    if (progress_.lvl() > endlvl)
        initEndLevel();
    else
        initMainGameLevel();
}

void Main::onBackClickEvent() {
    sluitlevel();
    screen_.emplace<Waiting>(stage_, Event::tick, [this] { backClickedLoop(); });
}

void Main::backClickedLoop() {
    toonmenu();
    music_.startSong(SONGNR_INTRO);
}

void Main::onHintClickEvent() {
    sluitlevel();
    adverts_.requestHint([this](bool solutionplay) {
        if (solutionplay)
            startHintReplay();
        else
            initMainGameLevel();
    });
}

void Main::initEndLevel() {
    show<EndScreen>(STATUS_END, [this] { onEndFinished(); });
    music_.startSong(SONGNR_INTRO);
}

void Main::onEndFinished() {
    progress_.returnToLastLevel();
    tooninfo();
}

void Main::onKeyDown() {
    switch (backstatus_) {
        case STATUS_INTRO:
        case STATUS_MENU:
        case STATUS_END: stage_.exit(); return;
        case STATUS_LEVEL:
            // Between screens a step is pending that will bring the next by itself.
            if (!std::holds_alternative<LevelScreen>(screen_)) break;
            // Set at once, so that another press before the menu has come exits, as it would from
            // the menu.
            backstatus_ = STATUS_MENU;
            onBackClickEvent();
            break;
        case STATUS_SOLUTIONPLAY: initMainGameLevel(); break;
        case STATUS_INFO:
        case STATUS_CONFIG: toonmenu(); break;
    }
    stage_.cancelKey();
}

}  // namespace vorpla
