#pragma once

#include "library/library.h"
#include "platform/advertising.h"
#include "platform/stage.h"

namespace vorpla {

/// Plays the part of an advert network and its consent service, so that the flow can be tried.
/// Unless it is switched on, it reports itself unsupported.
class StandInAdverts : public AdvertService, public ConsentService {
public:
    StandInAdverts(Stage& stage, const Library& library, bool isOn);
    ~StandInAdverts() override;

    bool isSupported() const override { return isOn_; }
    void setUp() override {}
    void initialise(Action initialised) override { stage_.post(std::move(initialised)); }
    std::unique_ptr<Advert> make(AdvertFormat format, std::string_view unitId,
                                 AdvertEvents events) override;

    void connect(ConsentEvents events) override { consentEvents_ = std::move(events); }
    void requestUpdate() override { stage_.post(consentEvents_.updated); }
    bool isFormAvailable() const override { return true; }
    bool isConsentRequired() const override { return !hasConsent_; }
    void loadForm() override { stage_.post(consentEvents_.formLoaded); }
    void showForm() override;

private:
    class Sheet;
    class StandInAdvert;

    /// Covers the game until the player closes it. With `rewarded`, it counts down to that.
    void cover(std::string_view symbol, Action closed, Action rewarded = {});

    Stage& stage_;
    const Library& library_;
    bool isOn_;
    bool hasConsent_ = false;
    ConsentEvents consentEvents_;
    std::unique_ptr<Sheet> sheet_;
};

}  // namespace vorpla
