#pragma once

// The edition of the library, fixed when it is built: the one value every edition
// difference in the tree is written against (`if constexpr`, or a constant chosen by it).
// CMake chooses the edition's folder beside this file, whose built_edition.h names it.

#include "built_edition.h"

namespace tessaly {

inline constexpr Edition kEdition = kBuiltEdition;

}  // namespace tessaly
