#pragma once

#include <array>
#include <string>

namespace vorpla {

/// The store for which the game is built.
enum Environment { ENV_ANDROID = 1, ENV_IOS, ENV_AMAZON };

struct BuildSettings {
    Environment omgeving;  ///< environment
    /// The maker's other games, in the order of the environments.
    std::array<std::string, 3> storeLinks;
    /// The targets of `kvlink1` to `kvlink6`.
    std::array<std::string, 6> outsideLinks;
    std::string privacyLink;
    std::string interstitialUnit;
    std::string rewardedUnit;
};

/// As set in CMake.
BuildSettings buildSettings();

}  // namespace vorpla
