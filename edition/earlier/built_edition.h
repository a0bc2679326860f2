#pragma once

// The edition that a build of the earlier edition is.

#include "edition/editions.h"

namespace tessaly {
inline constexpr Edition kBuiltEdition = Edition::Earlier;
}  // namespace tessaly
