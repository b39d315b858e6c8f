/*
 * Plays songs and effects through SDL_mixer, opening the device when the first sound is asked for.
 * playSong and playEffect both ask hasDevice first, which remembers the outcome, so a missing
 * device is tried once and then leaves everything silent. Effects stay loaded for reuse, while a
 * song belongs to the Channel handed out.
 */
#include "platform/sdl/mixer.h"

#include <fcntl.h>

#include "platform/posix/descriptor.h"

namespace vorpla::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// Some 46 ms: few wake-ups, and no sound here has to be more prompt.
constexpr int samplesPerBuffer = 2048;

struct Song : Channel {
    /// Freeing the music stops it.
    Owned<Mix_Music, Mix_FreeMusic> music;
};

/// Sound drivers complain at length about a missing device, which is no fault here.
class MutedErrors {
public:
    // saved_ has been filled by now, as members are initialised before this body runs; the
    // destructor needs it to bring standard error back.
    MutedErrors() { dup2(nowhere_.get(), STDERR_FILENO); }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() { dup2(saved_.get(), STDERR_FILENO); }

private:
    Descriptor saved_{dup(STDERR_FILENO)};
    Descriptor nowhere_{open("/dev/null", O_WRONLY | O_CLOEXEC)};
};

bool openDevice() {
    const MutedErrors muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0;
}

}  // namespace

Mixer::~Mixer() {
    // Members would otherwise be destroyed after this body, when the mixer has already been
    // closed.
    effects_.clear();
    if (device_ == Device::open) Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Channel> Mixer::playSong(std::string_view name, int repeats) {
    auto song = std::make_unique<Song>();
    // The caller still gets a channel, just one without music.
    if (!hasDevice()) return song;
    const std::string path = assets_.sound(name);
    song->music.reset(checked(Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_OGG, 1),
                              "damaged asset " + path));
    Mix_PlayMusic(song->music.get(), repeats);
    return song;
}

void Mixer::playEffect(std::string_view name) {
    if (!hasDevice()) return;
    const std::string path = assets_.sound(name);
    auto& effect = effects_[path];
    if (!effect) effect.reset(checked(Mix_LoadWAV(path.c_str()), "damaged asset " + path));
    Mix_PlayChannel(-1, effect.get(), 0);
}

bool Mixer::hasDevice() {
    if (device_ == Device::untried) device_ = openDevice() ? Device::open : Device::absent;
    return device_ == Device::open;
}

}  // namespace vorpla::sdl
