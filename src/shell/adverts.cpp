/*
 * Runs the adverts from consent to reward. start sets up the service and settles consent, whose
 * callback initialises the service once; then both adverts are made and loaded. Closing an advert,
 * or failing to show it, leads to the same handler, which loads the next one and lets the game go
 * on. For a hint, the answer then waits some ticks for the reward.
 */
#include "shell/adverts.h"

#include <utility>

#include "shell/attempt.h"

namespace vorpla {
namespace {

/// The frames of play that must be exceeded before the next interstitial.
constexpr int interadinterval = 2700;
/// The reward may be reported a little after the video has closed.
constexpr int ticksToAwaitReward = 10;

}  // namespace

bool Adverts::Slot::checkReady() {
    bool isLoaded = false;
    if (advert) attempt([&] { isLoaded = advert->isLoaded(); });
    // The reload only helps a later call; this one still answers false.
    if (!isLoaded && failedload) reload();
    return isLoaded;
}

void Adverts::Slot::reload() {
    // Cleared before the load, so that a failure reported during the call is not lost.
    failedload = false;
    attempt([this] { advert->load(); });
}

Adverts::Adverts(Dispatcher& dispatcher, AdvertService& service, ConsentService& consentService,
                 const BuildSettings& settings)
    : consent(consentService, [this] { initadmob(); }),
      service_(service),
      settings_(settings),
      rewardCheck_(dispatcher, Event::tick, [this] { rewardChecker(); }, Handler::later) {}

void Adverts::start() {
    if (service_.isSupported() && attempt([this] { service_.setUp(); })) consent.start();
}

void Adverts::interadregel() {
    // checkReady comes first so that a failed load is retried even before the interval is over. At
    // 2700 frames no advert is shown, at 2701 one may be.
    interlevelad_done_ = !interstitial.checkReady() || interadteller <= interadinterval;
    if (interlevelad_done_) return;
    interadteller = 0;
    // No advert will close after a failed show, so the handler is called here; otherwise
    // interlevelad_done would stay false.
    if (!attempt([this] { interstitial.advert->show(); })) onScreenDismissedPlexa();
}

void Adverts::requestHint(HintAnswer answer) {
    // Clears the reward of an earlier video, which must not pay for this hint.
    doreward = false;
    if (!rewardedVideoAd.checkReady()) {
        answer(true);
        return;
    }
    // Stored before the show, since the closing handler starts the wait only if it finds an answer
    // here.
    waitingHint_ = std::move(answer);
    if (!attempt([this] { rewardedVideoAd.advert->show(); })) onScreenDismissedRewardPlexa();
}

void Adverts::initadmob() {
    if (std::exchange(admodinitialiseAsked, true)) return;
    attempt([this] { service_.initialise([this] { initialisedHandler(); }); });
}

void Adverts::initialisedHandler() {
    // A repeated callback would replace adverts that may be loading or on screen.
    if (std::exchange(isInitialised_, true)) return;
    const auto make = [this](Slot& slot, AdvertFormat format, std::string_view unit,
                             const Action& closed) {
        // The handlers keep references to the slot and to this object, so both must stay in place
        // as long as the advert can call back.
        slot.advert = service_.make(format, unit,
                                    {.loadFailed = [&slot] { slot.failedload = true; },
                                     .showFailed = closed,
                                     .dismissed = closed,
                                     .rewarded = [this] { doreward = true; }});
    };
    attempt([&] {
        make(interstitial, AdvertFormat::interstitial, settings_.interstitialUnit,
             [this] { onScreenDismissedPlexa(); });
        make(rewardedVideoAd, AdvertFormat::rewardedVideo, settings_.rewardedUnit,
             [this] { onScreenDismissedRewardPlexa(); });
        interstitial.advert->load();
        rewardedVideoAd.advert->load();
    });
}

void Adverts::onScreenDismissedPlexa() {
    interstitial.reload();
    interlevelad_done_ = true;
}

void Adverts::onScreenDismissedRewardPlexa() {
    rewardedVideoAd.reload();
    rewardtel = 0;
    if (waitingHint_) rewardCheck_.install();
}

void Adverts::rewardChecker() {
    // A reward ends the wait at the next tick; without one the tenth tick answers false.
    if (++rewardtel < ticksToAwaitReward && !doreward) return;
    rewardCheck_.remove();
    // Emptied before the call, so the answer may itself request another hint.
    std::exchange(waitingHint_, nullptr)(doreward);
}

}  // namespace vorpla
