#pragma once

#include "platform/advertising.h"

namespace vorpla {

/// Asks for consent before any advert, and again whenever the player wishes.
class Consent {
public:
    /// `settled` runs when adverts may start, whatever the answer was. It may run again.
    Consent(ConsentService& service, Action settled);

    void start();
    /// The consent information has been fetched, so there is a form to ask for.
    bool consentInformation() const { return consentInformation_; }
    void onConfigConsentClickEvent();

private:
    void updateSuccessHandler();
    void loadFormSuccessHandler();
    void loadFormFailureHandler();
    void formDismissedHandler();
    void showForm();

    ConsentService& service_;
    const Action settled_;
    bool consentInformation_ = false;
    bool startUpAskedForForm_ = false;
    bool startUpShowedForm_ = false;
    bool playerAskedForForm_ = false;
    bool formIsShowing_ = false;
};

}  // namespace vorpla
