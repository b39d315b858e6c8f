#pragma once

#include <optional>

#include "platform/services.h"

namespace vorpla {

/// The values that outlast a run.
struct StoredValues {
    std::optional<int> sohigh;   ///< the highest level reached
    std::optional<int> musicon;  ///< 0 when the music is off
};

/// The local store, one `key=value` a line.
class Store : public StoredValues {
public:
    static constexpr std::string_view name = "vorplagame";

    /// A line that cannot be read counts as absent, and a number too large for an int is clamped.
    explicit Store(StoreFile& file);

    /// Saves the values, without undoing what another copy of the game has saved meanwhile.
    /// The game plays on when that fails.
    void close();

private:
    StoreFile& file_;
    /// `musicon` at the start or the last save; it differs once the player has switched it here.
    std::optional<int> savedMusicon_ = musicon;
};

}  // namespace vorpla
