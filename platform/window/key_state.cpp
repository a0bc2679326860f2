/*
 * Keeps the set of held virtual keys in the layer context: SetKeyDown adds or removes a key, and
 * GetKeyState reads it.
 */
#include "platform/window/key_state.h"

#include "platform/context/layer_context.h"

namespace platform::window {

void SetKeyDown(int virtualKey, bool down) {
  if (down)
    Context().keysDown.insert(virtualKey);
  else
    Context().keysDown.erase(virtualKey);
}

}  // namespace platform::window

SHORT GetKeyState(int virtualKey) {
  // 0x8000 - 0x10000 is -32768, so only the high "down" bit is set; the toggle bit is never set.
  return platform::Context().keysDown.count(virtualKey) ? static_cast<SHORT>(0x8000 - 0x10000) : SHORT{0};
}
