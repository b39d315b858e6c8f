/*
 * Two tick handlers run side by side: one fades the menu in and changes the face, the other
 * repeats the step of a held arrow. The chosen level is kept in `Progress` and the face's rhythm
 * in `Faces`, both owned by the caller, so they survive when the menu is rebuilt. The count
 * `pauzetel` starts afresh from `firstTick`, which has to be below `faceChangeTick`, as the change
 * waits for that exact value.
 */
#include "shell/menu.h"

#include "board/controls.h"

namespace vorpla {
namespace {

constexpr int faceCount = 10;
constexpr int faceChangeTick = 179;
/// Every so many faces one stays a tick less.
constexpr int facesPerRound = 4;

constexpr int holdStart = 10;
constexpr int holdStep = 20;
constexpr int holdRepeat = 18;

}  // namespace

Menu::Menu(Stage& stage, const Library& library, Progress& progress, Faces& faces, int firstTick,
           const MenuEvents& events)
    : Scene(stage, library, menuFrame),
      progress_(progress),
      faces_(faces),
      fade_(stage),
      pauzetel(firstTick) {
    sceneScherm->clip("zif").gotoAndStop(faces.zif);
    showLevel();
    for (const char* selector : {"contlevel", "buttonl", "buttonr"})
        setVisible(selector, progress.hoogste() > 1);

    on("buttonplay", Event::press, events.playbuttonClickEvent);
    on("buttonconfig", Event::press, events.onConfigClickEvent);
    on("buttoninfo", Event::press, events.onInfoClickEvent);
    wireArrow("buttonl", previousLevel);
    wireArrow("buttonr", nextLevel);
    on(Event::tick, [this] { LevelSelectHoldChecker(); });
    on(Event::tick, [this] { PauzekeChecker(); });
}

void Menu::PauzekeChecker() {
    if (stage_.isdeactivated()) return;
    fade_.step();
    if (++pauzetel == faceChangeTick) changeFace();
}

void Menu::changeFace() {
    std::uniform_int_distribution anyFace(1, faceCount);
    // Starting from the old face makes the loop draw at least once, until the face differs. An
    // `oldrand` of 0 rules out none of 1 to 10.
    int myrand = faces_.oldrand;
    while (myrand == faces_.oldrand) myrand = anyFace(faces_.random);
    faces_.zif = faces_.oldrand = myrand;
    sceneScherm->clip("zif").gotoAndStop(myrand);

    faces_.bijsturen = (faces_.bijsturen + 1) % facesPerRound;
    // A normal wait counts from 171 to 179, 8 ticks; every fourth starts at 172 and takes 7.
    pauzetel = faces_.bijsturen == 0 ? faceShownTick + 1 : faceShownTick;
}

void Menu::wireArrow(std::string_view button, Arrow arrow) {
    on(button, Event::press, [this, arrow] {
        holdcounter = holdStart;
        selectclick = arrow;
        stepLevel();
    });
    const auto onEndholdClickEvent = [this] { holdcounter = 0; };
    on(button, Event::release, onEndholdClickEvent);
    on(button, Event::leave, onEndholdClickEvent);
}

void Menu::LevelSelectHoldChecker() {
    if (holdcounter < holdStart) return;
    if (++holdcounter < holdStep) return;
    // A held arrow repeats first on the tenth tick, as the count goes from 10 to 20, and then on
    // every second tick, from 18 to 20.
    holdcounter = holdRepeat;
    stepLevel();
}

void Menu::stepLevel() {
    progress_.select(selectclick);
    showLevel();
}

void Menu::showLevel() const {
    sceneScherm->clip("contlevel").setText("tekst", gettekstlevel(progress_.lvl()));
}

}  // namespace vorpla
