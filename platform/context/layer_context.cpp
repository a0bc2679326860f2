#include "platform/context/layer_context.h"

namespace platform {

LayerContext& Context() {
  // Never destroyed: front ends may hear the last windows go while the program exits.
  static auto* context = new LayerContext;
  return *context;
}

void ResetLayerContext() {
  LayerContext& context = Context();
  {
    std::lock_guard guard(context.frontEndLock);
    context.frontEnds.clear();
  }
  {
    std::lock_guard guard(context.pathLock);
    context.executablePath.clear();
  }
  context.foreground = nullptr;
  context.keysDown.clear();
  context.faults.timersFail = false;
  context.faults.fontCreationFails = false;
}

}  // namespace platform
