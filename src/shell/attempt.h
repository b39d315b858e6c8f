#pragma once

#include <exception>

namespace vorpla {

/// Makes calls to an outside service, whose errors must never reach the player.
/// False when one of them failed.
bool attempt(auto calls) {
    try {
        calls();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vorpla
