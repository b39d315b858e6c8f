#pragma once

#include "shell/build_settings.h"
#include "shell/consent.h"

namespace vorpla {

/// The interstitial between levels and the rewarded video before a hint. Where the service is not
/// supported, or an advert is not ready, the game simply goes on.
class Adverts {
public:
    /// Told whether the hint is to be shown.
    using HintAnswer = std::function<void(bool granted)>;

    Adverts(Dispatcher& dispatcher, AdvertService& service, ConsentService& consentService,
            const BuildSettings& settings);

    Consent consent;

    /// Settles consent, and then loads both adverts.
    void start();

    void countFrameOfPlay() { ++interadteller; }
    /// The rule for the interstitial, at the end of a solved level.
    void interadregel();
    /// The next level may start.
    bool interlevelad_done() const { return interlevelad_done_; }

    /// Answers at once unless a rewarded video is ready.
    void requestHint(HintAnswer answer);

private:
    /// An advert, once made, and how its last load went.
    struct Slot {
        std::unique_ptr<Advert> advert;
        bool failedload = false;

        /// After a failed load it asks for a new advert, for the next time.
        bool checkReady();
        void reload();
    };

    void initadmob();
    void initialisedHandler();
    void onScreenDismissedPlexa();
    void onScreenDismissedRewardPlexa();
    void rewardChecker();

    AdvertService& service_;
    const BuildSettings& settings_;
    bool admodinitialiseAsked = false;
    bool isInitialised_ = false;

    Slot interstitial;
    long interadteller = 0;  ///< frames of play since the last interstitial
    bool interlevelad_done_ = false;

    Slot rewardedVideoAd;
    HintAnswer waitingHint_;
    bool doreward = false;
    int rewardtel = 0;  ///< ticks since the rewarded video closed
    Handler rewardCheck_;
};

}  // namespace vorpla
