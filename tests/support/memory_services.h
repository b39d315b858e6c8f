/*
 * Gives tests a platform that lives in memory, whose public fields are both the record of what was
 * asked for and the switches for what comes back. Songs, effects, saves and links are recorded on
 * the spot. Advert and consent requests go through `call`, which logs them and may throw, while
 * the queries answer from flags and leave no trace. Events handed over are stored, for a test to
 * fire.
 */
#pragma once

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "platform/advertising.h"
#include "platform/services.h"

namespace vorpla {

using Words = std::vector<std::string>;

struct MemorySound : Sound {
    // A multiset, since the same song may play on several channels at once.
    std::multiset<std::string> playing;
    /// Every song and effect started so far.
    Words started;

    std::unique_ptr<Channel> playSong(std::string_view name, int repeats) override;
    void playEffect(std::string_view name) override { started.emplace_back(name); }
};

struct MemoryFile : StoreFile {
    explicit MemoryFile(std::string start = {}) : text(std::move(start)) {}

    std::string text;
    int saves = 0;
    // Makes `replace` return false and leave `text` as it was.
    bool isFull = false;

    std::unique_ptr<std::istream> open() override {
        // The stream reads a copy, so a later change of `text` does not reach it.
        return std::make_unique<std::istringstream>(text);
    }
    bool replace(const Rewrite& rewrite) override;
};

struct MemoryBrowser : Browser {
    Words opened;

    void openLink(const std::string& url) override { opened.push_back(url); }
};

/// Advert and consent services that do nothing by themselves: a test sends their events.
struct ScriptedAdverts : AdvertService, ConsentService {
    // Shared by all adverts of one format: making another one replaces the events of the one
    // before.
    struct Unit {
        bool isLoaded = false;
        AdvertEvents events;
    };

    bool supported = false;
    bool formAvailable = true;
    bool consentRequired = true;
    /// Every request so far, such as "loadForm" or "show rewarded".
    Words calls;
    /// The requests that throw.
    std::set<std::string> failing;

    Action initialised;
    ConsentEvents consent;
    Unit interstitial;
    Unit rewarded;

    // Matches whole requests, so "show" does not count "show rewarded".
    long count(std::string_view request) const { return std::ranges::count(calls, request); }
    void call(const std::string& request);

    bool isSupported() const override { return supported; }
    void setUp() override { call("setUp"); }
    void initialise(Action done) override;
    std::unique_ptr<Advert> make(AdvertFormat format, std::string_view unitId,
                                 AdvertEvents events) override;

    void connect(ConsentEvents events) override;
    void requestUpdate() override { call("requestUpdate"); }
    bool isFormAvailable() const override { return formAvailable; }
    bool isConsentRequired() const override { return consentRequired; }
    void loadForm() override { call("loadForm"); }
    void showForm() override { call("showForm"); }
};

}  // namespace vorpla
