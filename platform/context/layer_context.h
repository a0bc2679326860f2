#pragma once

// What the layer keeps for the whole process besides its windows, timers and objects: the
// front ends attached, the host executable's path as the host names it, the window the user
// works in, the keys held down and the fault switches that tests throw. It is one object, so
// that a test fixture puts all of it back at once (ResetLayerContext). Only the layer's own
// sources reach into it; everyone else goes through the calls that set each part.

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "win32/windef.h"

namespace platform {

class FrontEnd;

struct LayerContext {
  // Events of other threads (debug output, programs started) reach the front ends too.
  std::mutex frontEndLock;
  std::vector<FrontEnd*> frontEnds;  // in the order they were attached

  std::mutex pathLock;
  std::string executablePath;  // empty: the program's real path

  std::atomic<HWND> foreground{nullptr};
  std::set<int> keysDown;  // virtual keys

  struct Faults {
    std::atomic<bool> timersFail{false};
    std::atomic<bool> fontCreationFails{false};
  } faults;
};

LayerContext& Context();

// Detaches every front end, forgets the executable path a host set, the foreground window and
// the keys held, and clears the fault switches. Windows, timers and objects stay: a test
// that left some behind is told by its own checks.
void ResetLayerContext();

}  // namespace platform
