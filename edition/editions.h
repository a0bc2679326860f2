#pragma once

// The editions of the library.

namespace tessaly {

enum class Edition { Current, Earlier };

}  // namespace tessaly
