/*
 * Keeps songs, saves, adverts and consent in memory, so that a test can read what was asked for
 * and steer the answers. A playing song has an entry in its MemorySound for as long as its channel
 * lives, and adverts write their requests to the shared log of their ScriptedAdverts. Channels and
 * adverts hold references, so the service has to outlive them.
 */
#include "support/memory_services.h"

namespace vorpla {
namespace {

struct MemoryChannel : Channel {
    MemoryChannel(MemorySound& sound, std::string_view name)
        : sound(sound), song(sound.playing.emplace(name)) {}
    ~MemoryChannel() override { sound.playing.erase(song); }

    MemorySound& sound;
    // The iterator lets the destructor erase this one entry; erasing by name would also drop a
    // second channel with the same song.
    std::multiset<std::string>::iterator song;
};

struct ScriptedAdvert : Advert {
    ScriptedAdvert(ScriptedAdverts& service, ScriptedAdverts::Unit& unit, std::string_view id)
        : service(service), unit(unit), id(id) {}

    void load() override { service.call("load " + id); }
    bool isLoaded() const override { return unit.isLoaded; }
    void show() override {
        // Cleared before the call, so the advert is used up even if this request is set to throw.
        unit.isLoaded = false;
        service.call("show " + id);
    }

    ScriptedAdverts& service;
    ScriptedAdverts::Unit& unit;
    std::string id;
};

}  // namespace

std::unique_ptr<Channel> MemorySound::playSong(std::string_view name, int /*repeats*/) {
    started.emplace_back(name);
    return std::make_unique<MemoryChannel>(*this, name);
}

bool MemoryFile::replace(const Rewrite& rewrite) {
    // Refused saves count too.
    ++saves;
    if (!isFull) text = rewrite(*open());
    return !isFull;
}

void ScriptedAdverts::call(const std::string& request) {
    // Logged first, so a request that throws still shows in `calls`.
    calls.push_back(request);
    if (failing.contains(request)) throw std::runtime_error(request + " failed");
}

void ScriptedAdverts::initialise(Action done) {
    call("initialise");
    initialised = std::move(done);
}

std::unique_ptr<Advert> ScriptedAdverts::make(AdvertFormat format, std::string_view unitId,
                                              AdvertEvents events) {
    call("make " + std::string(unitId));
    Unit& unit = format == AdvertFormat::interstitial ? interstitial : rewarded;
    unit.events = std::move(events);
    return std::make_unique<ScriptedAdvert>(*this, unit, unitId);
}

void ScriptedAdverts::connect(ConsentEvents events) {
    call("connect");
    consent = std::move(events);
}

}  // namespace vorpla
