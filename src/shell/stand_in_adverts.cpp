/*
 * Adverts and the consent form are shown by `cover`, as a sheet over the game that stays until its
 * close button is pressed. One sheet can exist at a time, and showing another meanwhile throws.
 * Answers go out through `stage_.post`. A rewarded advert adds a countdown whose end posts the
 * reward, so closing the sheet early brings only the dismissal.
 */
#include "shell/stand_in_adverts.h"

#include "library/full_screen.h"
#include "platform/frame_clock.h"

namespace vorpla {

class StandInAdverts::Sheet {
public:
    Sheet(Stage& stage, std::unique_ptr<Clip> clip, Action close, Action rewarded)
        : stage_(stage),
          clip_(std::move(clip)),
          rewarded_(std::move(rewarded)),
          close_(stage, clip_->child("close"), Event::press, std::move(close)),
          countdown_(stage, Event::tick, [this] { countDown(); }, Handler::later) {
        if (!rewarded_) return;
        countdown_.install();
        // This first call sets the text before any tick has come.
        countDown();
    }

private:
    void countDown() {
        if (ticksLeft_ > 0) {
            // Rounds up, so that at 30 frames a second 90 ticks read as 3 and the last one still
            // reads as 1.
            const int seconds = (ticksLeft_-- + framesPerSecond - 1) / framesPerSecond;
            clip_->setText("countdown", "Hint in " + std::to_string(seconds));
            return;
        }
        clip_->setText("countdown", "Hint unlocked");
        // Without this the next tick would post the reward again.
        countdown_.remove();
        stage_.post(rewarded_);
    }

    Stage& stage_;
    std::unique_ptr<Clip> clip_;
    Action rewarded_;
    int ticksLeft_ = 3 * framesPerSecond;
    Handler close_;
    Handler countdown_;
};

class StandInAdverts::StandInAdvert : public Advert {
public:
    StandInAdvert(StandInAdverts& service, AdvertFormat format, AdvertEvents events)
        : service_(service), format_(format), events_(std::move(events)) {}

    void load() override { isLoaded_ = true; }
    bool isLoaded() const override { return isLoaded_; }

    void show() override {
        // Each load serves for one showing.
        isLoaded_ = false;
        if (format_ == AdvertFormat::interstitial)
            service_.cover("standin_interstitial", events_.dismissed);
        else
            service_.cover("standin_rewarded", events_.dismissed, events_.rewarded);
    }

private:
    StandInAdverts& service_;
    AdvertFormat format_;
    AdvertEvents events_;
    bool isLoaded_ = false;
};

StandInAdverts::StandInAdverts(Stage& stage, const Library& library, bool isOn)
    : stage_(stage), library_(library), isOn_(isOn) {}

// Defined here because destroying `sheet_` needs the complete `Sheet`.
StandInAdverts::~StandInAdverts() = default;

std::unique_ptr<Advert> StandInAdverts::make(AdvertFormat format, std::string_view,
                                             AdvertEvents events) {
    return std::make_unique<StandInAdvert>(*this, format, std::move(events));
}

void StandInAdverts::showForm() {
    cover("standin_consent", [this] {
        hasConsent_ = true;
        consentEvents_.formDismissed();
    });
}

void StandInAdverts::cover(std::string_view symbol, Action closed, Action rewarded) {
    if (sheet_) throw std::runtime_error("something is showing already");
    const auto close = [this, closed = std::move(closed)] {
        // Posted first, since the reset destroys the sheet and with it the handler that was given
        // this closure and its `closed`.
        stage_.post(closed);
        sheet_.reset();
    };
    sheet_ = std::make_unique<Sheet>(stage_, showFullScreen(library_, symbol, stage_, stage_.cover),
                                     close, std::move(rewarded));
}

}  // namespace vorpla
