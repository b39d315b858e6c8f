#pragma once

#include <SDL_mixer.h>

#include <map>

#include "platform/sdl/assets.h"
#include "platform/sdl/handles.h"
#include "platform/services.h"

namespace vorpla::sdl {

/// Streams one song at a time, with effects over it. The device is opened for the first sound;
/// without one, all is silent.
class Mixer : public Sound {
public:
    explicit Mixer(const Assets& assets) : assets_(assets) {}
    Mixer(const Mixer&) = delete;
    ~Mixer() override;

    std::unique_ptr<Channel> playSong(std::string_view name, int repeats) override;
    void playEffect(std::string_view name) override;

private:
    enum class Device { untried, open, absent };

    bool hasDevice();

    const Assets& assets_;
    Device device_ = Device::untried;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace vorpla::sdl
