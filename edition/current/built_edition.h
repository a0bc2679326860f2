#pragma once

// The edition that a build of the current edition is.

#include "edition/editions.h"

namespace tessaly {
inline constexpr Edition kBuiltEdition = Edition::Current;
}  // namespace tessaly
