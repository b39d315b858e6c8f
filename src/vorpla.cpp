/*
 * Starts the full game: main hands launch a description and play, which sets up the sound, store
 * and adverts, builds the game on the stage and runs the window until it returns.
 */
#include "launch/launch.h"
#include "platform/posix/disk_file.h"
#include "platform/sdl/mixer.h"
#include "shell/main.h"
#include "shell/stand_in_adverts.h"

namespace vorpla {
namespace {

void play(const Setting& setting) {
    for (std::string_view song : songs) setting.assets.sound(song);
    for (std::string_view effect : {sndSucces, sndHey}) setting.assets.sound(effect);

    // Locals are destroyed in reverse order, so the game goes before the mixer, the store file and
    // the adverts that it was given.
    sdl::Mixer mixer(setting.assets);
    DiskFile storeFile(dataHome() / "vorpla" / Store::name);
    StandInAdverts adverts(setting.stage, setting.library, setting.withAdverts);
    const Services services{mixer,   storeFile, setting.window,
                            adverts, adverts,   std::random_device()()};
    Main game(setting.stage, setting.library, services, buildSettings());
    setting.window.run(setting.stage);
}

}  // namespace
}  // namespace vorpla

int main(int argc, char** argv) {
    return vorpla::launch({.name = "vorpla",
                           .title = "Vorpla",
                           .description = "A swipe puzzle game in fifty levels.",
                           .offersAdverts = true,
                           .play = vorpla::play},
                          argc, argv);
}
