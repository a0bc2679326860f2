#pragma once

// A property of a fuzz target that must hold: a run that breaks it ends as a crash, which
// libFuzzer reports with its input.

#include <cstdlib>

inline void Check(bool condition) {
  if (!condition) std::abort();
}
