#pragma once

#include <memory>
#include <string_view>

#include "platform/dispatcher.h"

// Any call to these services may throw. Their events arrive between ticks, in any order.

namespace vorpla {

enum class AdvertFormat { interstitial, rewardedVideo };

struct AdvertEvents {
    Action loadFailed;
    Action showFailed;
    Action dismissed;
    Action rewarded;
};

class Advert {
public:
    virtual ~Advert() = default;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    /// Nothing else may be asked of either service unless this holds.
    virtual bool isSupported() const = 0;
    virtual void setUp() = 0;
    virtual void initialise(Action initialised) = 0;
    virtual std::unique_ptr<Advert> make(AdvertFormat format, std::string_view unitId,
                                         AdvertEvents events) = 0;
};

struct ConsentEvents {
    Action updated;
    Action updateFailed;
    Action formLoaded;
    Action formLoadFailed;
    Action formDismissed;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;
    /// Fetches the consent information. The events go on arriving for the rest of the run.
    virtual void connect(ConsentEvents events) = 0;
    virtual void requestUpdate() = 0;
    virtual bool isFormAvailable() const = 0;
    virtual bool isConsentRequired() const = 0;
    virtual void loadForm() = 0;
    virtual void showForm() = 0;
};

}  // namespace vorpla
