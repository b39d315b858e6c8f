/*
 * Start-up fetches the consent information, loads the form if one is available, and shows it if
 * consent is still required. A request from the player loads the same form and shows it regardless
 * of that. Each step is the callback of the one before, and a call that throws on the start-up
 * path still leads to `settled_`.
 */
#include "shell/consent.h"

#include "shell/attempt.h"

namespace vorpla {

Consent::Consent(ConsentService& service, Action settled)
    : service_(service), settled_(std::move(settled)) {}

void Consent::start() {
    const bool asked = attempt([this] {
        service_.connect({.updated = [this] { updateSuccessHandler(); },
                          .updateFailed = settled_,
                          .formLoaded = [this] { loadFormSuccessHandler(); },
                          .formLoadFailed = [this] { loadFormFailureHandler(); },
                          .formDismissed = [this] { formDismissedHandler(); }});
        consentInformation_ = true;
        service_.requestUpdate();
    });
    if (!asked) settled_();
}

void Consent::onConfigConsentClickEvent() {
    playerAskedForForm_ = true;
    attempt([this] { service_.loadForm(); });
}

void Consent::updateSuccessHandler() {
    bool isLoading = false;
    attempt([&] {
        if (!service_.isFormAvailable()) return;
        startUpAskedForForm_ = true;
        service_.loadForm();
        // Set last, so that a throw from `loadForm` leaves it false and this handler settles at
        // once.
        isLoading = true;
    });
    if (!isLoading) settled_();
}

void Consent::loadFormSuccessHandler() {
    bool isRequired = false;
    if (startUpAskedForForm_) {
        attempt([&] { isRequired = service_.isConsentRequired(); });
        if (isRequired)
            startUpShowedForm_ = true;
        else
            settled_();
    }
    if (isRequired || playerAskedForForm_) showForm();
}

void Consent::loadFormFailureHandler() {
    if (startUpAskedForForm_) settled_();
}

void Consent::formDismissedHandler() {
    formIsShowing_ = false;
    if (startUpShowedForm_) settled_();
}

void Consent::showForm() {
    if (formIsShowing_) return;
    formIsShowing_ = true;
    // A form that fails to open is treated as dismissed, which clears `formIsShowing_` so that a
    // later request can try again.
    if (!attempt([this] { service_.showForm(); })) formDismissedHandler();
}

}  // namespace vorpla
