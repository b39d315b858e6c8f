#pragma once

#include <string_view>

#include "rules/families.h"
#include "rules/referee.h"

namespace vorpla {

/// A kind of level: how its pieces move, and when it is solved.
struct Kind {
    std::string_view name;
    Rule rule;
    WinTest winTest;
};

enum class Edition { game, early };

/// Null for an unknown name.
const Kind* findKind(std::string_view name, Edition edition);

/// The types that a swipe drives by itself.
TypeSet playersOf(const Kind& kind);

}  // namespace vorpla
