#pragma once

#include <optional>

#include "platform/services.h"

namespace vorpla {

/// The local store: the values that outlast a run, one `key=value` a line.
class Store {
public:
    static constexpr std::string_view name = "vorplagame";

    /// A line that cannot be read counts as absent, and a number too large for an int is clamped.
    explicit Store(StoreFile& file);

    std::optional<int> sohigh;   ///< the highest level reached
    std::optional<int> musicon;  ///< 0 when the music is off

    /// Saves the values. The game plays on when that fails.
    void close();

private:
    void readLine(std::string_view line);

    StoreFile& file_;
};

}  // namespace vorpla
