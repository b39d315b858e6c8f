#pragma once

#include "picture.h"
#include "sources.h"

#include <string>

namespace vorpla::bake {

/// The picture after one treatment, written `name=value` as the top of the table explains.
/// Throws if the name or the value makes no sense.
Picture treated(const Picture& picture, const std::string& treatment, const Sources& sources);

}  // namespace vorpla::bake
