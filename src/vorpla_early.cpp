/*
 * Starts the early edition through the same launch as the full game, but its play needs only the
 * stage and the library, without store, mixer or adverts.
 */
#include "early/main.h"
#include "launch/launch.h"

int main(int argc, char** argv) {
    using namespace vorpla;
    const auto play = [](const Setting& setting) {
        early::Main game(setting.stage, setting.library);
        setting.window.run(setting.stage);
    };
    return launch({.name = "vorpla-early",
                   .title = "Vorpla, early edition",
                   .description = "The early edition of the swipe puzzle game.",
                   .offersAdverts = false,
                   .play = play},
                  argc, argv);
}
